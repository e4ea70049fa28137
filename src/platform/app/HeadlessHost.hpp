#pragma once

#include <functional>
#include <memory>

#include "platform/input/ScriptedInput.hpp"
#include "platform/loop/Engine.hpp"

namespace eng {

// Runs the engine without a window: a fixed real frame time and scripted input. Tests, the
// autoplay bot and benchmarks use it.
class HeadlessHost {
public:
    explicit HeadlessHost(double frameSeconds = 1.0 / 60.0);
    ~HeadlessHost();

    Engine& engine() { return *engine_; }
    ScriptedInput& input() { return input_; }
    double frameSeconds() const { return frameSeconds_; }
    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    // Frame lengths from elsewhere (a replay): called with the number of the frame about to run.
    void SetFrameTimes(std::function<double(std::int64_t)> frameTimes) {
        frameTimes_ = std::move(frameTimes);
    }

    // Registers a scene and loads it now (index of the registered scene).
    int LoadScene(std::function<void()> build, const std::string& name = "test");

    void Step();
    void RunFrames(int frames);
    void RunSeconds(double realSeconds);
    // Runs until the condition holds (checked after each frame); false if maxFrames ran out.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    std::int64_t frames() const { return frames_; }

private:
    double frameSeconds_;
    std::function<double(std::int64_t)> frameTimes_;
    ScriptedInput input_;
    std::unique_ptr<Engine> engine_;
    std::int64_t frames_ = 0;
};

}  // namespace eng
