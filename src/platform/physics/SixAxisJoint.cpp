#include "platform/physics/SixAxisJoint.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/BodyState.hpp"
#include "platform/physics/detail/JointDrive.hpp"
#include "platform/physics/detail/JointState.hpp"

namespace eng {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr float kMaxMiddleAngle = 89.0f;  // the y axis is the middle Euler axis
// Above this constraint force mixing the solver's iteration on the drive row diverges.
constexpr float kMaxSolverMixing = 0.5f;

btGeneric6DofSpring2Constraint* Constraint(const detail::JointState* state) {
    return state ? static_cast<btGeneric6DofSpring2Constraint*>(state->constraint.get()) : nullptr;
}

}  // namespace

void SixAxisJoint::SetMotion(int axis, JointMotion m) {
    motion_[axis] = m;
    if (state()) ApplyLimits(*state());
}

void SixAxisJoint::SetLinearMotion(JointMotion m) {
    for (int i = 0; i < 3; ++i)
        motion_[i] = m;
    if (state()) ApplyLimits(*state());
}

void SixAxisJoint::SetAngularMotion(JointMotion m) {
    for (int i = 3; i < 6; ++i)
        motion_[i] = m;
    if (state()) ApplyLimits(*state());
}

void SixAxisJoint::SetLinearLimit(float distance) {
    if (!std::isfinite(distance)) return;
    linearLimit_ = std::abs(distance);
    if (state()) ApplyLimits(*state());
}

void SixAxisJoint::SetAngularXLimits(float lowDegrees, float highDegrees) {
    if (!std::isfinite(lowDegrees) || !std::isfinite(highDegrees)) return;
    lowX_ = std::clamp(std::min(lowDegrees, highDegrees), -180.0f, 180.0f);
    highX_ = std::clamp(std::max(lowDegrees, highDegrees), -180.0f, 180.0f);
    if (state()) ApplyLimits(*state());
}

void SixAxisJoint::SetAngularYLimit(float degrees) {
    if (!std::isfinite(degrees)) return;
    limitY_ = std::min(std::abs(degrees), kMaxMiddleAngle);
    if (state()) ApplyLimits(*state());
}

void SixAxisJoint::SetAngularZLimit(float degrees) {
    if (!std::isfinite(degrees)) return;
    limitZ_ = std::min(std::abs(degrees), 180.0f);
    if (state()) ApplyLimits(*state());
}

void SixAxisJoint::SetTargetRotation(Quat rotation) {
    const float length = glm::length(rotation);
    target_ = std::isfinite(length) && length > 1e-6f ? rotation / length : Quat(1, 0, 0, 0);
    // Targets are compared with the constraint's own angles, which run opposite to ours, so
    // convert with the constraint's own decomposition.
    btVector3 euler;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(detail::ToBt(target_)), euler);
    for (int i = 0; i < 3; ++i)
        targetEuler_[i] = euler[i];
    RefreshDrive();
    Wake();
}

void SixAxisJoint::Wake() const {
    if (detail::JointState* s = state(); s && s->constraint) {
        s->rigidA().activate();
        s->rigidB().activate();
    }
}

void SixAxisJoint::SetAngularDrive(float spring, float damper, float maxForce) {
    if (!std::isfinite(spring) || !std::isfinite(damper) || std::isnan(maxForce)) return;
    spring_ = std::max(spring, 0.0f);
    damper_ = std::max(damper, 0.0f);
    maxForce_ = std::max(maxForce, 0.0f);
    RefreshDrive();
    Wake();
}

void SixAxisJoint::ApplyLimits(detail::JointState& state) const {
    btGeneric6DofSpring2Constraint* c = Constraint(&state);
    if (!c) return;
    for (int i = 0; i < 3; ++i) {
        switch (motion_[i]) {
            case JointMotion::Locked:
                c->setLimit(i, 0.0f, 0.0f);
                break;
            case JointMotion::Limited:
                c->setLimit(i, -linearLimit_, linearLimit_);
                break;
            case JointMotion::Free:
                c->setLimit(i, 1.0f, -1.0f);
                break;
        }
    }
    const float low[3] = {lowX_, -limitY_, -limitZ_};
    const float high[3] = {highX_, limitY_, limitZ_};
    for (int i = 0; i < 3; ++i) {
        switch (motion_[3 + i]) {
            case JointMotion::Locked:
                c->setLimit(3 + i, 0.0f, 0.0f);
                break;
            // The constraint measures angles with the opposite sign.
            case JointMotion::Limited:
                c->setLimitReversed(3 + i, low[i] * kDegrees, high[i] * kDegrees);
                break;
            case JointMotion::Free:
                c->setLimit(3 + i, 1.0f, -1.0f);
                break;
        }
    }
    RefreshDrive();
    Wake();
}

void SixAxisJoint::Build(detail::JointState& state) {
    state.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        state.rigidA(), state.rigidB(), state.FrameA(), state.FrameB(), RO_XYZ);
    ApplyLimits(state);
}

bool SixAxisJoint::FillDrive(detail::JointDrive& drive) const {
    const detail::JointState* s = state();
    btGeneric6DofSpring2Constraint* c = Constraint(s);
    if (!c) return false;
    drive.constraint = c;
    drive.a = &s->rigidA();
    drive.b = &s->rigidB();
    drive.spring = spring_;
    drive.damper = damper_;
    drive.maxForce = maxForce_;
    drive.drivenAxes = 0;
    for (int i = 0; i < 3; ++i) {
        drive.targetEuler[i] = targetEuler_[i];
        if (motion_[3 + i] != JointMotion::Locked) drive.drivenAxes |= std::uint8_t(1u << i);
    }
    return true;
}

void SixAxisJoint::RefreshDrive() const {
    if (detail::JointState* s = state(); s && s->drive) FillDrive(*s->drive);
}

void SixAxisJoint::Drive(const detail::JointDrive& drive, float step) {
    btGeneric6DofSpring2Constraint* c = drive.constraint;
    btRigidBody& a = *drive.a;
    btRigidBody& b = *drive.b;
    // Two dynamic bodies are one island and Bullet lets them sleep together once they rest
    // (a changed target or drive wakes them); a kinematic partner can move away from a
    // sleeping body, so it keeps the body awake.
    const bool kinematicPartner = a.isKinematicObject() || b.isKinematicObject();
    auto resting = [](const btRigidBody& r) {
        return r.isStaticOrKinematicObject() || !r.isActive();
    };
    if (!kinematicPartner && resting(a) && resting(b)) return;
    const float stiffness = step * drive.spring;
    const float denominator = stiffness + drive.damper;
    if (!(denominator > 0.0f)) {
        for (int i = 0; i < 3; ++i)
            c->getRotationalLimitMotor(i)->m_enableMotor = false;
        return;
    }
    // An implicit spring-damper: over one step the drive impulse is
    //   (target rate - rate) / (I^-1 + 1 / (h (h k + c)))
    // with target rate k e / (h k + c). Inside the solver this is a velocity motor whose
    // constraint force mixing is the spring's compliance, so it acts together with contacts
    // and the other joints. The solver only converges while that mixing stays below 1, which
    // fails at short steps; there the same impulse is given before the step (the spring is then
    // soft against one step, so solving it apart from the rest changes little).
    c->calculateTransforms();
    const float erp = stiffness / denominator;
    const float compliance = 1.0f / (step * denominator);
    for (int i = 0; i < 3; ++i) {
        btRotationalLimitMotor2* motor = c->getRotationalLimitMotor(i);
        motor->m_enableMotor = false;
        if (!(drive.drivenAxes & (1u << i))) continue;
        const btVector3 axis = c->getAxis(i);
        const float inverseInertia = axis.dot(a.getInvInertiaTensorWorld() * axis) +
                                     axis.dot(b.getInvInertiaTensorWorld() * axis);
        if (!(inverseInertia > 0.0f)) continue;
        // The constraint's angles grow with rigid A turning against rigid B about the axis.
        const float error = std::remainder(drive.targetEuler[i] - c->getAngle(i), 2.0f * SIMD_PI);
        const float targetRate = erp * error / step;
        const float mixing = compliance / inverseInertia;
        if (mixing < kMaxSolverMixing) {
            motor->m_enableMotor = true;
            motor->m_servoMotor = false;
            motor->m_targetVelocity = targetRate;
            motor->m_maxMotorForce = drive.maxForce;
            c->setParam(BT_CONSTRAINT_CFM, mixing, 3 + i);
        } else {
            // The rate this step would end with without the drive, torques counted.
            const btVector3 spinA =
                a.getAngularVelocity() + a.getInvInertiaTensorWorld() * a.getTotalTorque() * step;
            const btVector3 spinB =
                b.getAngularVelocity() + b.getInvInertiaTensorWorld() * b.getTotalTorque() * step;
            const float rate = (spinA - spinB).dot(axis);
            const float limit = drive.maxForce * step;
            const float impulse =
                std::clamp((targetRate - rate) / (inverseInertia + compliance), -limit, limit);
            a.applyTorqueImpulse(axis * impulse);
            b.applyTorqueImpulse(-axis * impulse);
        }
    }
    if (kinematicPartner) {
        a.activate();
        b.activate();
    }
}

}  // namespace eng
