/*
 * Turns a radius, a full height and an axis into a Bullet capsule at a given world scale. The
 * setters store finite values and call ShapeChanged; MakeShape reads them later, when a shape is
 * wanted.
 */
#include "platform/physics/CapsuleCollider.hpp"

#include <algorithm>

#include "platform/physics/detail/BulletConvert.hpp"
#include "platform/physics/detail/Shape.hpp"

namespace eng {

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height)) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

std::shared_ptr<detail::Shape> CapsuleCollider::MakeShape(Vec3 scale, bool) const {
    const Vec3 s = glm::abs(scale);
    const int axis = direction_;
    // A capsule's cross-section stays round, so the larger sideways scale sets it: scale (1, 2, 3)
    // on axis 1 gives 3.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::max(std::abs(radius_) * across, 1e-4f);
    // With height 2 and radius 0.5 at scale 1 the cylinder is 1 long; a height under 2r leaves a
    // sphere.
    const float h = std::abs(height_) * s[axis];
    if (!std::isfinite(r) || !std::isfinite(h)) return nullptr;
    // Bullet's capsule height leaves out the caps; ours includes them.
    const float cylinder = std::max(h - 2.0f * r, 0.0f);
    auto shape = std::make_shared<detail::Shape>();
    switch (axis) {
        case 0:
            shape->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            break;
        case 2:
            shape->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        default:
            shape->shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
    }
    // A cylinder plus one whole sphere for the two caps.
    shape->volume = 3.14159265f * r * r * cylinder + 4.18879f * r * r * r;
    return shape;
}

}  // namespace eng
