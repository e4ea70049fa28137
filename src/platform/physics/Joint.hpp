#pragma once

#include <memory>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

class Body;
namespace detail {
struct JointDrive;
struct JointState;
}  // namespace detail

// Base of the joints: ties the Body on this object to a connected body, or to the world when
// there is none. The joint frame sits at `anchor` (local point) with its x along `axis` and
// its y along `secondaryAxis` (both local); its rest pose is the bodies' relative pose when
// the constraint is made (at the first physics step after enabling, or after a reconnect).
// An object without a Body gets one.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Ref<Body> connectedBody() const { return connected_; }
    void SetConnectedBody(Ref<Body> body);  // any time; the new rest pose is the current one
    Vec3 anchor() const { return anchor_; }
    void SetAnchor(Vec3 localPoint);
    Vec3 axis() const { return axis_; }
    void SetAxis(Vec3 localAxis);
    Vec3 secondaryAxis() const { return secondaryAxis_; }
    void SetSecondaryAxis(Vec3 localAxis);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);  // between the two bodies; off by default

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics internals.
    detail::JointState* state() const { return state_.get(); }
    virtual void Build(detail::JointState& state) = 0;  // makes state.constraint
    virtual void BeforeStep(detail::JointState& state, float step) {}
    // A joint whose step work is a drive fills it here, and the world runs the drive from its
    // dense list instead of calling BeforeStep; false for the others.
    virtual bool FillDrive(detail::JointDrive& drive) const { return false; }

protected:
    void Rebuild();  // settings that only take effect in a new constraint

private:
    friend class PhysicsWorld;

    std::unique_ptr<detail::JointState> state_;
    Ref<Body> connected_;
    Vec3 anchor_{0.0f};
    Vec3 axis_{1.0f, 0.0f, 0.0f};
    Vec3 secondaryAxis_{0.0f, 1.0f, 0.0f};
    bool enableCollision_ = false;
};

}  // namespace eng
