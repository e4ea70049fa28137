/*
 * Steps an engine by hand, one frame per call, feeding it scripted input. The run methods all go
 * through Step, which picks the frame's length, runs the frame and then counts it, so frames()
 * still gives the number of finished frames while one is running.
 */
#include "platform/app/HeadlessHost.hpp"

#include <cmath>

#include "platform/input/BackKey.hpp"

namespace eng {

HeadlessHost::HeadlessHost(double frameSeconds)
    : frameSeconds_(frameSeconds), engine_(std::make_unique<Engine>()) {
    engine_->SetInputSource(&input_);
    engine_->System<BackKey>();
}

HeadlessHost::~HeadlessHost() {
    engine_.reset();
}

int HeadlessHost::LoadScene(std::function<void()> build, const std::string& name) {
    int index = engine_->RegisterScene(name, std::move(build));
    engine_->LoadSceneNow(index);
    return index;
}

void HeadlessHost::Step() {
    engine_->RunFrame(frameTimes_ ? frameTimes_(frames_ + 1) : frameSeconds_);
    ++frames_;
}

void HeadlessHost::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        Step();
}

void HeadlessHost::RunSeconds(double realSeconds) {
    if (!(frameSeconds_ > 0.0)) return;  // no frame time: no frames would ever add up
    // Rounded, not cut off: a quotient of 5.9999 from inexact doubles still gives 6 frames.
    RunFrames(static_cast<int>(std::llround(realSeconds / frameSeconds_)));
}

bool HeadlessHost::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (condition()) return true;
    }
    return false;
}

}  // namespace eng
