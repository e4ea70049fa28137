/*
 * Turns a radius and a world scale into a Bullet sphere shape with its volume.
 */
#include "platform/physics/SphereCollider.hpp"

#include <algorithm>

#include "platform/physics/detail/BulletConvert.hpp"
#include "platform/physics/detail/Shape.hpp"

namespace eng {

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) return;
    radius_ = radius;
    ShapeChanged();
}

std::shared_ptr<detail::Shape> SphereCollider::MakeShape(Vec3 scale, bool) const {
    const Vec3 s = glm::abs(scale);
    // The largest absolute axis scale wins, so the sphere stays round: radius 0.5 at scale (1, -3,
    // 2) gives 1.5.
    const float r = std::max(std::abs(radius_) * std::max({s.x, s.y, s.z}), 1e-4f);
    if (!std::isfinite(r)) return nullptr;
    auto shape = std::make_shared<detail::Shape>();
    shape->shape = std::make_unique<btSphereShape>(r);
    shape->volume = 4.18879f * r * r * r;
    return shape;
}

}  // namespace eng
