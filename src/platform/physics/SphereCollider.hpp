#pragma once

#include "platform/physics/Collider.hpp"

namespace eng {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};

}  // namespace eng
