#include "effects/SlowMo.hpp"

#include "platform/math/MathUtil.hpp"
#include "platform/time/Time.hpp"

namespace game {

void SlowMo::DoSlowmotion() {
    eng::Time::SetTimeScale(slowdownFactor);
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
}

void SlowMo::Update() {
    const float artis = (1.0f / slowdownLength) * eng::Time::unscaledDeltaTime();
    eng::Time::SetTimeScale(eng::math::Clamp01(eng::Time::timeScale() + artis));
}

}  // namespace game
