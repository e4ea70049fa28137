#pragma once

#include <functional>
#include <string>

#include "platform/app/WindowHost.hpp"

namespace eng {

// Runs the engine in a browser tab: the window host draws into the page's canvas through
// WebGL2, and the browser's animation frames drive the loop (a page may never block).
class BrowserHost {
public:
    explicit BrowserHost(WindowOptions options);

    bool Open();
    const std::string& error() const { return window_.error(); }
    Engine& engine() { return window_.engine(); }
    int LoadScene(std::function<void()> build, const std::string& name = "scene");

    // Hands the loop to the browser and never returns; `everyFrame` runs after each frame
    // (the page bridge publishes its status there).
    [[noreturn]] void Run(std::function<void()> everyFrame);

private:
    static void Frame(void* self);
    void FollowCanvasSize();

    WindowHost window_;
    std::function<void()> everyFrame_;
    double lastSeconds_ = 0.0;
};

}  // namespace eng
