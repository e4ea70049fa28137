/*
 * Turns a box size and scale into a Bullet box shape with its volume, and reports size changes
 * through ShapeChanged.
 */
#include "platform/physics/BoxCollider.hpp"

#include <algorithm>

#include "platform/physics/detail/BulletConvert.hpp"
#include "platform/physics/detail/Shape.hpp"

namespace eng {

void BoxCollider::SetSize(Vec3 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z)) return;
    size_ = size;
    ShapeChanged();
}

std::shared_ptr<detail::Shape> BoxCollider::MakeShape(Vec3 scale, bool) const {
    // abs lets mirrored scales work, and the minimum keeps a flat box from having zero thickness.
    // Size 1 at scale -2 gives half extent 1.
    const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(1e-4f));
    // Finite inputs can still overflow when multiplied.
    if (!std::isfinite(half.x) || !std::isfinite(half.y) || !std::isfinite(half.z)) return nullptr;
    auto shape = std::make_shared<detail::Shape>();
    auto box = std::make_unique<btBoxShape>(detail::ToBt(half));
    // Box margins lie inside the box; keep them small against thin boxes.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    shape->shape = std::move(box);
    shape->volume = 8.0f * half.x * half.y * half.z;
    return shape;
}

}  // namespace eng
