/*
 * Holds a rigid body's settings and motion, and forwards changes to a Bullet rigid body while one
 * exists. Enabling adds the body to the PhysicsWorld, and disabling or destroying removes it.
 * state_ decides the path nearly everywhere: when set, calls act on the Bullet body; when null,
 * velocities and pending forces gather in the fields. Setters store the value first and then
 * notify the world, so settings made early are not lost. Forces are ignored on kinematic bodies,
 * and non-finite vectors are dropped before they reach the simulation.
 */
#include "platform/physics/Body.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/detail/BodyState.hpp"
#include "platform/physics/detail/ColliderState.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {
namespace {

// Lower bound that keeps mass_ above zero, since impulses given outside the world are divided by
// it.
constexpr float kMinMass = 1e-7f;

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Drops non-finite input with a warning instead of poisoning the simulation.
bool Usable(Vec3 v, const char* what) {
    if (Finite(v)) return true;
    Log::Warning(std::string("Body: ignored a non-finite ") + what);
    return false;
}

}  // namespace

Body::Body() = default;

// Find's result is checked because the world may already be gone when the last bodies are
// destroyed.
Body::~Body() {
    if (state_) {
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
    }
}

void Body::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Body::OnDisable() {
    if (state_) PhysicsWorld::Get().Remove(*this);
}

void Body::OnDestroy() {
    OnDisable();
}

// With no state_ there is nothing to update; the new values simply wait in the fields.
void Body::Changed() {
    if (state_) PhysicsWorld::Get().BodyChanged(*this);
}

void Body::SetMass(float mass) {
    if (!std::isfinite(mass)) {
        Log::Warning("Body: ignored a non-finite mass");
        return;
    }
    mass_ = std::max(mass, kMinMass);
    Changed();
}

void Body::SetDrag(float drag) {
    if (!std::isfinite(drag)) return;
    drag_ = std::max(drag, 0.0f);
    Changed();
}

void Body::SetAngularDrag(float drag) {
    if (!std::isfinite(drag)) return;
    angularDrag_ = std::max(drag, 0.0f);
    Changed();
}

void Body::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    Changed();
}

void Body::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    Changed();
}

void Body::SetMaxAngularVelocity(float radiansPerSecond) {
    // Written as a negated comparison so that NaN is rejected along with negative limits.
    if (!(radiansPerSecond >= 0.0f)) return;
    maxAngularVelocity_ = radiansPerSecond;
    if (state_) PhysicsWorld::Get().SpinLimitChanged(*this);
}

void Body::SetFreezeRotation(bool x, bool y, bool z) {
    freeze_[0] = x;
    freeze_[1] = y;
    freeze_[2] = z;
    Changed();
}

Vec3 Body::velocity() const {
    return state_ ? detail::ToVec(state_->rigid->getLinearVelocity()) : velocity_;
}

void Body::SetVelocity(Vec3 velocity) {
    if (!Usable(velocity, "velocity")) return;
    velocity_ = velocity;
    // A kinematic body in the world keeps the value only in velocity_; its Bullet velocity is left
    // alone.
    if (!state_ || kinematic_) return;
    state_->rigid->setLinearVelocity(detail::ToBt(velocity));
    state_->rigid->activate();
}

Vec3 Body::angularVelocity() const {
    return state_ ? detail::ToVec(state_->rigid->getAngularVelocity()) : angularVelocity_;
}

void Body::SetAngularVelocity(Vec3 angularVelocity) {
    if (!Usable(angularVelocity, "angular velocity")) return;
    angularVelocity_ = angularVelocity;
    if (!state_ || kinematic_) return;
    btRigidBody& rigid = *state_->rigid;
    // Bullet stores the angular velocity as given, so the factor is applied here to keep locked
    // axes from spinning.
    rigid.setAngularVelocity(detail::ToBt(angularVelocity) * rigid.getAngularFactor());
    rigid.activate();
}

Vec3 Body::worldCenterOfMass() const {
    if (state_) return detail::ToVec(state_->rigid->getCenterOfMassPosition());
    Ref<Transform> t = transform();
    return t ? t->position() : Vec3(0.0f);
}

// Sums the linear velocity and the spin crossed with the offset from the centre of mass. Bullet's
// call does the same and, despite its name, expects that offset in world axes.
Vec3 Body::GetPointVelocity(Vec3 worldPoint) const {
    if (!state_) return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
    const btRigidBody& rigid = *state_->rigid;
    return detail::ToVec(
        rigid.getVelocityInLocalPoint(detail::ToBt(worldPoint) - rigid.getCenterOfMassPosition()));
}

// Force and Acceleration act over time, so outside the world they collect in pendingForce_; the
// other two modes change velocity_ at once. Acceleration and VelocityChange ignore mass. With mass
// 2, an Impulse of 6 adds 3 to the speed, while a VelocityChange of 6 adds 6.
void Body::AddForce(Vec3 force, ForceMode mode) {
    if (!Usable(force, "force") || kinematic_) return;
    if (!state_) {
        switch (mode) {
            case ForceMode::Force:
                pendingForce_ += force;
                break;
            case ForceMode::Acceleration:
                pendingForce_ += force * mass_;
                break;
            case ForceMode::Impulse:
                velocity_ += force / mass_;
                break;
            case ForceMode::VelocityChange:
                velocity_ += force;
                break;
        }
        return;
    }
    btRigidBody& rigid = *state_->rigid;
    const btVector3 f = detail::ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            rigid.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Applies the linear factor by hand, because setLinearVelocity, unlike
            // applyCentralImpulse, does not.
            rigid.setLinearVelocity(rigid.getLinearVelocity() + f * rigid.getLinearFactor());
            break;
    }
    // Bullet does not wake a sleeping body when a force or velocity is set, so it is done
    // explicitly.
    rigid.activate();
}

void Body::AddRelativeForce(Vec3 localForce, ForceMode mode) {
    Ref<Transform> t = transform();
    AddForce(t ? t->TransformDirection(localForce) : localForce, mode);
}

void Body::AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
    if (!Usable(force, "force") || !Usable(worldPosition, "force position") || kinematic_) return;
    // Outside the world only the straight push is kept; the turning effect of the offset is not
    // recorded.
    if (!state_) {
        AddForce(force, mode);
        return;
    }
    btRigidBody& rigid = *state_->rigid;
    const btVector3 arm = detail::ToBt(worldPosition) - rigid.getCenterOfMassPosition();
    const btVector3 f = detail::ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            rigid.applyForce(f * mass_, arm);
            break;
        case ForceMode::Impulse:
            rigid.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // Scaling by mass cancels Bullet's division by it, so the centre gains exactly f; the
            // spin gained still depends on the inertia.
            rigid.applyImpulse(f * mass_, arm);
            break;
    }
    rigid.activate();
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
    if (!Usable(torque, "torque") || kinematic_) return;
    if (!state_) {
        // Without a shape yet the inertia is unknown: a solid ball of radius 0.5 stands in.
        const float inertia = 0.1f * mass_;
        // The ball formula 2/5 * m * r^2 with r = 0.5 gives the 0.1 * mass_ above, so at mass 1 an
        // Impulse of 1 adds 10 rad/s.
        switch (mode) {
            case ForceMode::Force:
                pendingTorque_ += torque;
                break;
            case ForceMode::Acceleration:
                pendingTorque_ += torque * inertia;
                break;
            case ForceMode::Impulse:
                angularVelocity_ += torque / inertia;
                break;
            case ForceMode::VelocityChange:
                angularVelocity_ += torque;
                break;
        }
        return;
    }
    btRigidBody& rigid = *state_->rigid;
    const btVector3 t = detail::ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
            // Inertia is a plain per-axis product only in body axes. The wanted acceleration is
            // turned into them (the transpose inverts a rotation), multiplied by the inertia, and
            // turned back into a world torque.
            const btVector3 local = basis.transpose() * t;
            const btVector3 inertia = state_->unitInertia * mass_;
            rigid.applyTorque(basis * (local * inertia));
            break;
        }
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            rigid.setAngularVelocity(rigid.getAngularVelocity() + t * rigid.getAngularFactor());
            break;
    }
    rigid.activate();
}

void Body::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    Ref<Transform> t = transform();
    AddTorque(t ? t->TransformDirection(localTorque) : localTorque, mode);
}

void Body::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                             ForceMode mode) {
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
        !Usable(position, "explosion position") || kinematic_) {
        return;
    }
    const Vec3 center = worldCenterOfMass();
    // Fall-off is measured from the nearest point of the body's solid colliders.
    float distance = glm::length(center - position);
    // The centre distance is the starting value, so a body with only triggers or shapeless
    // colliders still gets a fall-off.
    if (state_) {
        for (detail::ColliderState* c : state_->colliders) {
            if (c->trigger || !c->shape) continue;
            distance = std::min(distance, glm::length(c->owner->ClosestPoint(position) - position));
        }
    }
    if (radius > 0.0f && distance > radius) return;
    // Linear fall-off: radius 10 at distance 4 gives 0.6 of the force. A radius of zero or less
    // gives full strength at any distance.
    const float scale = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Lowering the source tilts the push upwards without changing the strength, which was settled
    // above from the real position.
    Vec3 direction = center - (position - kUp * upwardsModifier);
    const float length = glm::length(direction);
    // A blast exactly at the centre has no direction to normalise, so it pushes straight up.
    direction = length > 1e-6f ? direction / length : kUp;
    AddForce(direction * (force * scale), mode);
}

void Body::AddSteadyPush(Vec3 force, Vec3 torque, bool wake) {
    if (!Usable(force, "force") || !Usable(torque, "torque") || kinematic_) return;
    if (!state_) {
        pendingForce_ += force;
        pendingTorque_ += torque;
        return;
    }
    btRigidBody& rigid = *state_->rigid;
    rigid.applyCentralForce(detail::ToBt(force));
    rigid.applyTorque(detail::ToBt(torque));
    // activate() also resets Bullet's sleep timer, so it runs only on request.
    if (wake) rigid.activate();
}

bool Body::IsSleeping() const {
    // A body outside the world counts as awake.
    return state_ && !state_->rigid->isActive();
}

void Body::WakeUp() {
    // The true argument forces activation even for kinematic bodies, which a plain activate()
    // skips.
    if (state_) state_->rigid->activate(true);
}

void Body::Sleep() {
    if (!state_ || kinematic_) return;
    // Velocities are cleared first so that the body starts from rest when something wakes it.
    state_->rigid->setLinearVelocity(btVector3(0, 0, 0));
    state_->rigid->setAngularVelocity(btVector3(0, 0, 0));
    state_->rigid->setActivationState(ISLAND_SLEEPING);
}

}  // namespace eng
