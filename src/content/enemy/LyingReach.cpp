#include "content/enemy/LyingReach.hpp"

#include "platform/math/MathUtil.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Transform.hpp"

namespace content {

void LyingReach::FixedUpdate() {
    eng::Collider* c = reach.get();
    if (c == nullptr) return;
    // Two thresholds, so a body rocking about one of them does not rebuild its shape (and
    // lose its contacts) step after step.
    const float tilt = eng::math::Angle(transform()->up(), eng::kUp);
    if (!c->enabled() && tilt > angle) c->SetEnabled(true);
    if (c->enabled() && tilt < standAngle) c->SetEnabled(false);
}

}  // namespace content
