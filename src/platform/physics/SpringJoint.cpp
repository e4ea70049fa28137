/*
 * Holds two anchors within a distance band by giving both bodies impulses before each step. Build
 * makes a constraint with every axis free, used only to track the anchors' world positions;
 * BeforeStep reads these and does the actual pulling or pushing. The setters just store values,
 * which the next BeforeStep picks up.
 */
#include "platform/physics/SpringJoint.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/BodyState.hpp"
#include "platform/physics/detail/JointState.hpp"

namespace eng {
namespace {

btGeneric6DofSpring2Constraint* Constraint(const detail::JointState* state) {
    return state ? static_cast<btGeneric6DofSpring2Constraint*>(state->constraint.get()) : nullptr;
}

// Inverse of the mass a push along `axis` at `point` meets on this body.
float InverseMassAlong(const btRigidBody& body, const btVector3& point, const btVector3& axis) {
    // The lever arm adds the body's turning to its plain inverse mass, so an off-centre anchor
    // gives way more easily.
    const btVector3 arm = (point - body.getCenterOfMassPosition()).cross(axis);
    return body.getInvMass() + arm.dot(body.getInvInertiaTensorWorld() * arm);
}

btVector3 Acceleration(const btRigidBody& body) {
    if (body.getInvMass() == 0.0f) return btVector3(0, 0, 0);
    return body.getGravity() + body.getTotalForce() * body.getInvMass();
}

}  // namespace

void SpringJoint::SetSpring(float spring) {
    if (std::isfinite(spring)) spring_ = std::max(spring, 0.0f);
}

void SpringJoint::SetDamper(float damper) {
    if (std::isfinite(damper)) damper_ = std::max(damper, 0.0f);
}

void SpringJoint::SetDistances(float minDistance, float maxDistance) {
    if (!std::isfinite(minDistance) || !std::isfinite(maxDistance)) return;
    // Swapped arguments are put in order and negatives become zero: (3, -1) is stored as 0 and 3.
    minDistance_ = std::max(std::min(minDistance, maxDistance), 0.0f);
    maxDistance_ = std::max(std::max(minDistance, maxDistance), 0.0f);
}

void SpringJoint::Build(detail::JointState& state) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(
        state.rigidA(), state.rigidB(), state.FrameA(), state.FrameB(), RO_XYZ);
    for (int i = 0; i < 6; ++i)
        c->setLimit(i, 1.0f, -1.0f);  // everything free
    state.constraint = std::move(c);
}

void SpringJoint::BeforeStep(detail::JointState& state, float step) {
    btGeneric6DofSpring2Constraint* c = Constraint(&state);
    if (!c) return;
    c->calculateTransforms();
    const btVector3 pivotA = c->getCalculatedTransformA().getOrigin();
    const btVector3 pivotB = c->getCalculatedTransformB().getOrigin();
    const btVector3 offset = pivotB - pivotA;
    const float distance = offset.length();
    // Signed distance outside the band: with a maximum of 1, a distance of 1.5 gives 0.5; too near
    // gives a negative value.
    const float excess = distance > maxDistance_   ? distance - maxDistance_
                         : distance < minDistance_ ? distance - minDistance_
                                                   : 0.0f;
    const float stiffness = step * spring_;
    const float denominator = stiffness + damper_;
    // Inside the band the damper rests too, and the bodies may fall asleep. The second test
    // prevents a division by zero when spring and damper are both zero.
    if (excess == 0.0f || !(denominator > 0.0f)) return;
    // The implicit spring-damper of the six-axis drive, per axis of the world, given as an
    // impulse at the two anchors before the step.
    const btVector3 direction = distance > 1e-6f ? offset / distance : btVector3(0, 0, 0);
    // Coinciding anchors have no direction, so the error is zero and only damping acts.
    const btVector3 error = -direction * excess;  // wanted change of the offset
    btRigidBody& a = state.rigidA();
    btRigidBody& b = state.rigidB();
    const btVector3 armA = pivotA - a.getCenterOfMassPosition();
    const btVector3 armB = pivotB - b.getCenterOfMassPosition();
    const float erp = stiffness / denominator;
    const float compliance = 1.0f / (step * denominator);
    // Velocities are read afresh for each axis, so later axes see the impulses already given.
    for (int i = 0; i < 3; ++i) {
        btVector3 axis(0, 0, 0);
        axis[i] = 1.0f;
        const float inverseMass =
            InverseMassAlong(a, pivotA, axis) + InverseMassAlong(b, pivotB, axis);
        if (!(inverseMass > 0.0f)) continue;
        // The rate this step would end with without the spring: gravity and forces count.
        const float rate = (b.getVelocityInLocalPoint(armB) - a.getVelocityInLocalPoint(armA) +
                            (Acceleration(b) - Acceleration(a)) * step)
                               .dot(axis);
        const float targetRate = erp * error[i] / step;
        // With spring 10, damper 0.2, step 0.02 and error -0.5, the target rate is -12.5 and the
        // compliance 125; at rest with inverse mass 1 the impulse is about -0.1.
        const float impulse = (targetRate - rate) / (inverseMass + compliance);
        b.applyImpulse(axis * impulse, armB);
        a.applyImpulse(-axis * impulse, armA);
    }
    // Bullet's applyImpulse does not wake a sleeping body.
    a.activate();
    b.activate();
}

}  // namespace eng
