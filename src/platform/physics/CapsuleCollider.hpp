#pragma once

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

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace eng
