/*
 * Eases a local rotation towards a direction, one share per fixed step; KilicBaba uses the same
 * helper.
 */
#include "sword/KilicHareket.hpp"

#include <algorithm>

#include "platform/math/MathUtil.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace game {

void KilicHareket::YumusakDon(eng::Transform& t, eng::Vec3 yon, float hiz) {
    // Unscaled time keeps the turn independent of slow motion. The cap prevents overshoot: 0.3 s
    // at speed 5 gives 1.5, used as 1.
    const float oran = std::min(eng::Time::unscaledDeltaTime() * hiz, 1.0f);
    t.SetLocalRotation(eng::math::Lerp(t.localRotation(), eng::math::LookRotation(yon), oran));
}

void KilicHareket::FixedUpdate() {
    eng::SceneObject* hedef = bakmaHedef.get();
    if (!hedef) return;
    eng::Transform& t = *transform();
    YumusakDon(t, hedef->transform()->localPosition() - t.localPosition(), hiz);
}

}  // namespace game
