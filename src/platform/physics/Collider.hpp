#pragma once

#include <memory>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

class Body;
namespace detail {
struct ColliderState;
struct Shape;
}  // namespace detail

// Shape attached to an object. With a Body on the object or an ancestor (the nearest one) it
// is part of that body's compound shape; without one it is static. Shape sizes are in the
// object's local units and follow its world scale.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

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

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics internals: the Bullet shape at a world scale (null when the parameters make none).
    // `allowConcave` is false for shapes that must be convex (children of dynamic bodies).
    virtual std::shared_ptr<detail::Shape> MakeShape(Vec3 scale, bool allowConcave) const = 0;
    detail::ColliderState* state() const { return state_.get(); }

protected:
    // Called when a shape parameter changes so the owning body rebuilds its compound shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    std::unique_ptr<detail::ColliderState> state_;
    bool isTrigger_ = false;
    Vec3 center_{0.0f};
};

}  // namespace eng
