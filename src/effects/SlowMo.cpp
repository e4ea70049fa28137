#include "effects/SlowMo.hpp"

#include "platform/math/MathUtil.hpp"
#include "platform/time/Time.hpp"

namespace game {

void SlowMo::DoSlowmotion() {
    eng::Time::SetTimeScale(slowdownFactor);
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
}

void SlowMo::Update() {
    const float once = eng::Time::timeScale();
    if (once >= 1.0f) return;
    const float artis = (1.0f / slowdownLength) * eng::Time::unscaledDeltaTime();
    eng::Time::SetTimeScale(eng::math::Clamp01(once + artis));
    // The step length climbs with the scale: left at 0.001 the physics would step twenty times
    // per frame at normal speed.
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
}

}  // namespace game
