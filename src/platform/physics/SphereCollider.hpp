/*
 * A ball-shaped collider whose radius is kept unscaled; scale comes in only when the shape is
 * made.
 */
#pragma once

#include <memory>

#include "platform/physics/Collider.hpp"

namespace eng {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    // Physics internals.
    std::shared_ptr<detail::Shape> MakeShape(Vec3 scale, bool allowConcave) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
