/*
 * Forwards each reading and setting to the clocks of the current Engine, looked up anew on each
 * call, so nothing is cached here. While a fixed step runs, the frame delta becomes the step
 * length and the game clock becomes the fixed clock.
 */
#include "platform/time/Time.hpp"

#include <cmath>

#include "platform/loop/Engine.hpp"

namespace eng {
namespace {
Clocks& C() {
    return Engine::Current().clocks();
}
}  // namespace

float Time::deltaTime() {
    return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(C().inFixedStep ? C().fixedTime : C().gameTime);
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(C().fixedTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().realTime);
}
float Time::fixedDeltaTime() {
    return C().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, a negative length or NaN fails this comparison, and the earlier step length stays.
    if (seconds > 0.0f) C().fixedDeltaTime = seconds;
}
float Time::timeScale() {
    return C().timeScale;
}
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) return;  // a NaN would poison the game clock for good
    C().timeScale = scale < 0.0f ? 0.0f : scale;
}
std::int64_t Time::frameCount() {
    return C().frameCount;
}
bool Time::inFixedStep() {
    return C().inFixedStep;
}

}  // namespace eng
