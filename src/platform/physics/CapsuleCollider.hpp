/*
 * Holds a capsule's unscaled radius, height and axis, which MakeShape combines with a world scale.
 */
#pragma once

#include <memory>

#include "platform/physics/Collider.hpp"

namespace eng {

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }  // includes both caps
    void SetHeight(float height);
    int direction() const { return direction_; }  // 0 = x, 1 = y, 2 = z
    void SetDirection(int axis);

    // Physics internals.
    std::shared_ptr<detail::Shape> MakeShape(Vec3 scale, bool allowConcave) const override;

private:
    // The defaults make an upright capsule 2 tall and 1 wide.
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace eng
