#include "platform/app/WindowHost.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#define GAME_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_LEAK_CHECKED 1
#endif
#endif
#ifdef GAME_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

#include "platform/app/Application.hpp"
#include "platform/device/Screen.hpp"
#include "platform/input/BackKey.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/GlesBackend.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/ScreenCapture.hpp"
#include "platform/ui/UiSystem.hpp"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kScreenshotFrameSeconds = 1.0 / 60.0;

std::string GlString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "?";
}

#ifdef GAME_LEAK_CHECKED
// Sanitizer builds only. Mesa unloads its driver when the context goes, stranding memory its
// globals still pointed at, and the leak checker then blames code it can no longer name. Kept
// mapped, that memory stays reachable from the driver and our own leaks remain visible.
int PinIfDriver(dl_phdr_info* info, std::size_t, void*) {
    const char* name = info->dlpi_name;
    if (!name || !*name) return 0;
    for (const char* part : {"/dri/", "libEGL", "libGL", "libglapi", "libgallium", "libLLVM"}) {
        if (std::strstr(name, part)) {
            dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
        }
    }
    return 0;
}
void KeepDriversLoaded() {
    dl_iterate_phdr(&PinIfDriver, nullptr);
}
#else
void KeepDriversLoaded() {}
#endif

// SDL falls back to a driver that shows nothing when there is no display; a player would wait
// for a window that never comes. Only a run that asked for offscreen may use one.
std::string MissingDisplay(bool offscreenAsked) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return {};
    const char* env = SDL_getenv("SDL_VIDEODRIVER");
    if (offscreenAsked || (env && name == env)) return {};
    return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY give none); run with "
           "--headless, --screenshot PATH, or SDL_VIDEODRIVER=offscreen";
}

}  // namespace

void WindowHost::WindowDeleter::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}

void WindowHost::ContextDeleter::operator()(void* c) const {
    SDL_GL_DeleteContext(c);
}

WindowHost::WindowHost(WindowOptions options)
    : options_(std::move(options)), engine_(std::make_unique<Engine>()) {
    engine_->SetInputSource(&input_);
    // Made now so no system is first created from inside the engine's own system loops.
    engine_->System<Screen>();
    engine_->System<Application>();
    engine_->System<BackKey>();
    engine_->System<RenderSettings>();
    engine_->System<RenderSystem>();
    engine_->System<ScreenCapture>();
    Screen::SetSize(options_.width, options_.height);
}

WindowHost::~WindowHost() {
    // GL objects die with the engine's systems, so the context must outlive the engine.
    engine_.reset();
    if (!displayWatch_.DisplayLost()) {
        context_.reset();
        window_.reset();
        displayWatch_.Settle();
    }
    if (displayWatch_.DisplayLost()) {
        // Xlib keeps a lost display's requests in a buffer it no longer sends, and SDL's
        // teardown of the window overfills it and crashes; closing SDL's second connection to
        // the dead server exits in Xlib. The process is ending: the window, its context and
        // SDL's video are left to it (SDL still lists them, so nothing is lost track of).
        Log::Info("window: window and video left open: the display connection is gone");
        [[maybe_unused]] void* context = context_.release();
        [[maybe_unused]] SDL_Window* window = window_.release();
        return;
    }
    displayWatch_.Stop();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
}

bool WindowHost::Fail(std::string message) {
    error_ = std::move(message);
    Log::Error("window: " + error_);
    context_.reset();
    window_.reset();
    return false;
}

bool WindowHost::Open() {
    if (isOpen()) return true;
    // Touch arrives as mouse events and the mouse never as touch: one pointer, one path.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (options_.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // EGL on X too: Mesa's GLX software path sizes its buffers from a geometry query whose
    // failure on a window destroyed under us leaves them garbage (and the rasteriser crashes);
    // its EGL path reads a failed query as an empty window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!videoStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            return Fail(std::string("SDL video could not start: ") + SDL_GetError());
        }
        videoStarted_ = true;
    }
    if (std::string why = MissingDisplay(options_.offscreen); !why.empty()) return Fail(why);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options_.hidden) flags |= SDL_WINDOW_HIDDEN;
    for (int depthBits : {24, 16}) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, std::max(options_.width, 1),
                                       std::max(options_.height, 1), flags));
        if (!window_) return Fail(std::string("no window: ") + SDL_GetError());
        context_.reset(SDL_GL_CreateContext(window_.get()));
        if (context_) break;
        window_.reset();
    }
    if (!context_) return Fail(std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());
    if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) {
        return Fail(std::string("GL context could not be made current: ") + SDL_GetError());
    }
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) return Fail("the GL context is older than ES 3.0: " + GlString(GL_VERSION));

    KeepDriversLoaded();
    displayWatch_.Start(window_.get());
    input_.Attach(window_.get());
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_.get(), &dw, &dh);
    Screen::SetSize(dw > 0 ? dw : options_.width, dh > 0 ? dh : options_.height);

    std::unique_ptr<GlesBackend> backend = GlesBackend::Create();
    if (!backend) return Fail("the renderer's shaders did not build");
    engine_->System<RenderSystem>().SetBackend(std::move(backend));
    engine_->System<UiSystem>().PrepareForDrawing();
    Log::Info("window: " + std::to_string(Screen::width()) + "x" +
              std::to_string(Screen::height()) + " on " + SDL_GetCurrentVideoDriver() + ", " +
              GlString(GL_VERSION) + ", " + GlString(GL_RENDERER));
    return true;
}

int WindowHost::LoadScene(std::function<void()> build, const std::string& name) {
    int index = engine_->RegisterScene(name, std::move(build));
    engine_->LoadSceneNow(index);
    return index;
}

bool WindowHost::closeRequested() const {
    if (displayWatch_.WindowLost()) {
        if (!destroyedLogged_) {
            Log::Info(displayWatch_.DisplayLost()
                          ? "window: the connection to the display is lost; closing"
                          : "window: destroyed by the system; closing");
        }
        destroyedLogged_ = true;
        return true;
    }
    return input_.closeRequested() || Application::quitRequested();
}

void WindowHost::ApplySwapInterval(int targetFrameRate) {
    if (targetFrameRate == appliedRate_) return;
    appliedRate_ = targetFrameRate;
    if (!isOpen()) return;
    if (targetFrameRate > 0) {
        SDL_GL_SetSwapInterval(0);  // we pace ourselves
    } else if (SDL_GL_SetSwapInterval(1) != 0) {
        SDL_GL_SetSwapInterval(0);
    }
}

void WindowHost::Step(double realSeconds) {
    engine_->RunFrame(realSeconds);
    ++frames_;
    Present();
}

void WindowHost::Present() {
    // Nothing to show on a window that is gone; and on a lost connection Mesa's software path
    // spends seconds cutting the picture into requests that go nowhere.
    if (isOpen() && !displayWatch_.WindowLost()) SDL_GL_SwapWindow(window_.get());
}

int WindowHost::Run() {
    if (!isOpen()) {
        Log::Error("window: Run() without an open window" +
                   (error_.empty() ? std::string() : ": " + error_));
        return 1;
    }
    double fixed = options_.fixedFrameSeconds;
    if (fixed <= 0.0 && !options_.screenshotPath.empty()) fixed = kScreenshotFrameSeconds;
    if (!options_.screenshotPath.empty() && options_.frames <= 0) {
        Log::Warning("window: a screenshot needs a frame count; writing it after frame 1");
        options_.frames = 1;
    }

    int result = 0;
    Clock::time_point last = Clock::now();
    Clock::time_point deadline = last;
    double dt = fixed > 0.0 ? fixed : 1.0 / Application::kDefaultTargetFrameRate;
    while (true) {
        const int rate = Application::targetFrameRate();
        ApplySwapInterval(rate);
        engine_->RunFrame(dt);
        ++frames_;
        // A run that ends early (the bot done, the window closed) still leaves its picture.
        const bool lastFrame =
            (options_.frames > 0 && frames_ >= options_.frames) || closeRequested();
        // Read the picture before presenting it: after a swap the back buffer is undefined.
        if (lastFrame && !options_.screenshotPath.empty() &&
            !ScreenCapture::WritePng(options_.screenshotPath)) {
            result = 1;
        }
        Present();
        if (lastFrame) break;

        if (rate > 0 && fixed <= 0.0) {
            const auto period = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / rate));
            deadline += period;
            Clock::time_point now = Clock::now();
            if (now > deadline + period) deadline = now;  // fell behind: do not rush to catch up
            std::this_thread::sleep_until(deadline);
        }
        Clock::time_point now = Clock::now();
        dt = fixed > 0.0 ? fixed : std::chrono::duration<double>(now - last).count();
        last = now;
    }
    return result;
}

}  // namespace eng
