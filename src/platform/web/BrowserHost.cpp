#include "platform/web/BrowserHost.hpp"

#include <SDL2/SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.hpp"
#include "platform/web/BrowserStorage.hpp"

// web/library_deps.js: keeps the helpers SDL's audio needs in the build.
extern "C" void game_keep_audio_helpers();

namespace eng {
namespace {

constexpr double kLongestFrameSeconds = 1.0 / 3.0;

}  // namespace

BrowserHost::BrowserHost(WindowOptions options) : window_(std::move(options)) {}

bool BrowserHost::Open() {
    game_keep_audio_helpers();
    if (!window_.Open()) return false;
    FollowCanvasSize();
    return true;
}

int BrowserHost::LoadScene(std::function<void()> build, const std::string& name) {
    return window_.LoadScene(std::move(build), name);
}

// The page lays the canvas out (portrait, inside the safe area); the drawing buffer follows
// its size in device pixels so the picture stays sharp on a phone.
void BrowserHost::FollowCanvasSize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, 3.0);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width == Screen::width() && height == Screen::height()) return;
    SDL_SetWindowSize(window_.window(), width, height);
    emscripten_set_canvas_element_size("#canvas", width, height);
    Screen::SetSize(width, height);
}

void BrowserHost::Frame(void* self) {
    auto& host = *static_cast<BrowserHost*>(self);
    const double now = emscripten_get_now() / 1000.0;
    const double dt = host.lastSeconds_ > 0.0
                          ? std::min(now - host.lastSeconds_, kLongestFrameSeconds)
                          : 1.0 / 60.0;
    host.lastSeconds_ = now;
    host.FollowCanvasSize();
    host.window_.Step(dt);
    if (host.everyFrame_) host.everyFrame_();
    BrowserStorage::SyncIfChanged();
}

void BrowserHost::Run(std::function<void()> everyFrame) {
    everyFrame_ = std::move(everyFrame);
    // 0: the browser's own frame rate; true: never return from here.
    emscripten_set_main_loop_arg(&BrowserHost::Frame, this, 0, true);
    __builtin_unreachable();
}

}  // namespace eng
