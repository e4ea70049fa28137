#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/DisplayWatch.hpp"
#include "platform/app/SdlInput.hpp"
#include "platform/app/WindowOptions.hpp"
#include "platform/loop/Engine.hpp"

struct SDL_Window;

namespace eng {

// Runs the engine in an SDL2 window with an OpenGL ES 3.0 context: events in, one engine frame,
// present, pace to Application::targetFrameRate() (vsync off while a rate is set). The engine
// exists from construction, so scenes can be registered before Open().
class WindowHost {
public:
    explicit WindowHost(WindowOptions options = {});
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Creates the window, the GL ES 3 context and the renderer. False with error() set when
    // any of them cannot be had; the engine still runs headless then.
    bool Open();
    bool isOpen() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }

    Engine& engine() { return *engine_; }
    // Registers a scene and loads it now; returns its index.
    int LoadScene(std::function<void()> build, const std::string& name = "scene");

    // One frame with the given real frame time: events, the engine's frame, present.
    void Step(double realSeconds);
    // Frames until the window closes, Application::Quit(), or options.frames have run; writes
    // the screenshot if one was asked for. 0 on success, 1 when the window could not open or
    // the screenshot failed.
    int Run();

    std::int64_t frames() const { return frames_; }
    bool closeRequested() const;
    SDL_Window* window() const { return window_.get(); }  // null until Open() succeeded

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    struct ContextDeleter {
        void operator()(void* c) const;
    };

    bool Fail(std::string message);
    void ApplySwapInterval(int targetFrameRate);
    void Present();

    WindowOptions options_;
    SdlInput input_;
    std::unique_ptr<Engine> engine_;
    bool videoStarted_ = false;
    DisplayWatch displayWatch_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<void, ContextDeleter> context_;
    std::string error_;
    std::int64_t frames_ = 0;
    int appliedRate_ = -1;
    mutable bool destroyedLogged_ = false;
};

}  // namespace eng
