#include "content/enemy/LyingReach.hpp"

#include "platform/math/MathUtil.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Transform.hpp"

namespace content {

void LyingReach::FixedUpdate() {
    eng::Collider* c = reach.get();
    if (c == nullptr) return;
    const bool lying = eng::math::Angle(transform()->up(), eng::kUp) > angle;
    if (c->enabled() != lying) c->SetEnabled(lying);
}

}  // namespace content
