#pragma once

#include "platform/loop/EngineSystem.hpp"

namespace eng {

// Process-level settings the game may change while it runs: the frame rate the window host
// aims for, and a request to quit. Headless hosts ignore both.
class Application final : public EngineSystem {
public:
    static constexpr int kDefaultTargetFrameRate = 70;

    // Frames per second the window host paces to, with vsync off. Zero or less: no pacing of our
    // own, vsync on.
    static void SetTargetFrameRate(int framesPerSecond);
    static int targetFrameRate();

    static void Quit();
    static bool quitRequested();

private:
    int targetFrameRate_ = kDefaultTargetFrameRate;
    bool quit_ = false;
};

}  // namespace eng
