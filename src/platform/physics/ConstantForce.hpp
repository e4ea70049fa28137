#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

class Body;

// Pushes the body of its object (or the nearest body above it) every physics step. Relative
// values are in the body object's local axes.
class ConstantForce final : public Component {
public:
    Vec3 force() const { return force_; }
    void SetForce(Vec3 force) { Set(force_, force); }
    Vec3 relativeForce() const { return relativeForce_; }
    void SetRelativeForce(Vec3 force) { Set(relativeForce_, force); }
    Vec3 torque() const { return torque_; }
    void SetTorque(Vec3 torque) { Set(torque_, torque); }
    Vec3 relativeTorque() const { return relativeTorque_; }
    void SetRelativeTorque(Vec3 torque) { Set(relativeTorque_, torque); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics internals: pushes the body for one step; returns it (null when there is none)
    // and the world force given.
    Body* Apply(Vec3& worldForce);

private:
    void Set(Vec3& field, Vec3 value) {
        changed_ = changed_ || field != value;
        field = value;
    }

    Ref<Body> body_;
    Vec3 force_{0.0f};
    Vec3 relativeForce_{0.0f};
    Vec3 torque_{0.0f};
    Vec3 relativeTorque_{0.0f};
    bool registered_ = false;
    bool changed_ = true;  // since the push last reached the body: it wakes the body
};

}  // namespace eng
