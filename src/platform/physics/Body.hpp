#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Types.hpp"
#include "platform/physics/ForceMode.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

namespace detail {
struct BodyState;
}

// Rigid body: simulates its object in world space. The colliders on the object and on
// descendants without their own Body form its shape. After each physics step the object's
// world pose is written back; moving the transform by hand teleports the body. A kinematic
// body follows its transform and pushes dynamic bodies.
class Body final : public Component {
public:
    Body();
    ~Body() override;

    float mass() const { return mass_; }
    void SetMass(float mass);  // kg; <= 0 becomes a tiny mass, non-finite is ignored
    float drag() const { return drag_; }
    void SetDrag(float drag);  // linear damping per second (0 = none)
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // Rotation locks about the world axes.
    bool freezeRotationX() const { return freeze_[0]; }
    bool freezeRotationY() const { return freeze_[1]; }
    bool freezeRotationZ() const { return freeze_[2]; }
    void SetFreezeRotation(bool x, bool y, bool z);
    void SetFreezeRotation(bool all) { SetFreezeRotation(all, all, all); }

    // Velocity of the centre of mass and angular velocity (radians per second), world axes.
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 angularVelocity);
    Vec3 GetPointVelocity(Vec3 worldPoint) const;
    Vec3 worldCenterOfMass() const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    // Pushes away from `position`; the strength falls off linearly with the distance from
    // the body's closest collider point and is zero beyond `radius` (radius 0: no fall-off).
    // The push direction is taken as if the blast were `upwardsModifier` below `position`.
    void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics internals.
    detail::BodyState* state() const { return state_.get(); }
    // A push repeated every step (constant forces): unlike AddForce it leaves the body's
    // sleep timer alone, so a body at rest under an unchanged push can fall asleep.
    void AddSteadyPush(Vec3 force, Vec3 torque, bool wake);

private:
    friend class PhysicsWorld;
    void Changed();  // pushes changed settings into the simulation

    std::unique_ptr<detail::BodyState> state_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool freeze_[3] = {false, false, false};
    Vec3 velocity_{0.0f};  // kept while the body is not in the world
    Vec3 angularVelocity_{0.0f};
    Vec3 pendingForce_{0.0f};  // forces given while not in the world, applied on entry
    Vec3 pendingTorque_{0.0f};
};

}  // namespace eng
