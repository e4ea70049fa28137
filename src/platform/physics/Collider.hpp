#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

class Body;

// Shape attached to an object. With a Body on the object or an ancestor (the nearest one) it
// is part of that body's compound shape; without one it is static.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);

    // The body this collider moves with (nearest Body on self or ancestors), or null.
    Ref<Body> attachedBody() const;

    // World-space axis-aligned bounds of the shape.
    void GetBounds(Vec3& min, Vec3& max) const;
    // The point of the shape nearest to a world point (the point itself when inside).
    Vec3 ClosestPoint(Vec3 worldPoint) const;

protected:
    // Called when a shape parameter changes so the owning body rebuilds its compound shape.
    void ShapeChanged();

private:
    bool isTrigger_ = false;
    Vec3 center_{0.0f};
};

}  // namespace eng
