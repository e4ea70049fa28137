#pragma once

#include "platform/physics/Joint.hpp"

namespace eng {

enum class JointMotion { Locked, Limited, Free };

// Three linear and three angular motions, each locked, limited or free, in the joint frame.
// An angular drive (spring, damper, maximum torque) pulls the free and limited angular axes
// towards a target rotation: the rotation of this body relative to its rest pose, in the
// joint frame. The drive is an implicit spring-damper, stable at any step length.
// Euler order of the angular axes is x, y, z: keep the y motion within +-90 degrees.
class SixAxisJoint final : public Joint {
public:
    JointMotion xMotion() const { return motion_[0]; }
    JointMotion yMotion() const { return motion_[1]; }
    JointMotion zMotion() const { return motion_[2]; }
    JointMotion angularXMotion() const { return motion_[3]; }
    JointMotion angularYMotion() const { return motion_[4]; }
    JointMotion angularZMotion() const { return motion_[5]; }
    void SetXMotion(JointMotion m) { SetMotion(0, m); }
    void SetYMotion(JointMotion m) { SetMotion(1, m); }
    void SetZMotion(JointMotion m) { SetMotion(2, m); }
    void SetAngularXMotion(JointMotion m) { SetMotion(3, m); }
    void SetAngularYMotion(JointMotion m) { SetMotion(4, m); }
    void SetAngularZMotion(JointMotion m) { SetMotion(5, m); }
    void SetLinearMotion(JointMotion m);   // x, y and z at once
    void SetAngularMotion(JointMotion m);  // angular x, y and z at once

    // Limits of the Limited motions: distance from the rest position along each axis, and
    // angles in degrees (x from low to high, y and z symmetric).
    float linearLimit() const { return linearLimit_; }
    void SetLinearLimit(float distance);
    float lowAngularXLimit() const { return lowX_; }
    float highAngularXLimit() const { return highX_; }
    void SetAngularXLimits(float lowDegrees, float highDegrees);
    float angularYLimit() const { return limitY_; }
    void SetAngularYLimit(float degrees);
    float angularZLimit() const { return limitZ_; }
    void SetAngularZLimit(float degrees);

    Quat targetRotation() const { return target_; }
    void SetTargetRotation(Quat rotation);  // normalised; a zero quaternion means identity

    float driveSpring() const { return spring_; }
    float driveDamper() const { return damper_; }
    float driveMaxForce() const { return maxForce_; }
    void SetAngularDrive(float spring, float damper, float maxForce = 3.0e38f);

    // Physics internals.
    void Build(detail::JointState& state) override;
    bool FillDrive(detail::JointDrive& drive) const override;
    static void Drive(const detail::JointDrive& drive, float step);  // before each step

private:
    void SetMotion(int axis, JointMotion m);
    void ApplyLimits(detail::JointState& state) const;
    void Wake() const;  // sleeping bodies ignore a changed drive
    void RefreshDrive() const;

    JointMotion motion_[6] = {JointMotion::Locked, JointMotion::Locked, JointMotion::Locked,
                              JointMotion::Free,   JointMotion::Free,   JointMotion::Free};
    float linearLimit_ = 0.0f;
    float lowX_ = -45.0f;
    float highX_ = 45.0f;
    float limitY_ = 45.0f;
    float limitZ_ = 45.0f;
    Quat target_{1.0f, 0.0f, 0.0f, 0.0f};
    float targetEuler_[3] = {0.0f, 0.0f, 0.0f};  // in the constraint's own angle convention
    float spring_ = 0.0f;
    float damper_ = 0.0f;
    float maxForce_ = 3.0e38f;
};

}  // namespace eng
