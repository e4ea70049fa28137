#include "platform/physics/ConstantForce.hpp"

#include "platform/physics/Body.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

void ConstantForce::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    registered_ = true;
}

void ConstantForce::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    PhysicsWorld::Get().Remove(*this);
}

void ConstantForce::OnDestroy() {
    OnDisable();
}

Body* ConstantForce::Apply(Vec3& worldForce) {
    const Vec3 zero(0.0f);
    worldForce = zero;
    const bool pushing =
        force_ != zero || relativeForce_ != zero || torque_ != zero || relativeTorque_ != zero;
    if (!pushing && !changed_) return nullptr;
    Body* body = body_.get();
    Transform* self = transform().get();
    if (!self) return nullptr;
    // The body may have been replaced or the object moved under another one since last time.
    if (!body || !body->transform() || !self->IsChildOf(*body->transform())) {
        body_ = GetComponentInParent<Body>();
        body = body_.get();
        if (!body) return nullptr;
        changed_ = true;
    }
    // A body at rest under an unchanged push may sleep (the push only presses it on what it
    // lies on); a push that changes, or stops, wakes it.
    const bool wake = changed_;
    changed_ = false;
    if (!pushing) {
        if (wake) body->WakeUp();
        return nullptr;
    }
    if (!wake && body->IsSleeping()) return body;
    const Quat rotation = body->transform()->rotation();
    if (force_ != zero || relativeForce_ != zero) worldForce = force_ + rotation * relativeForce_;
    body->AddSteadyPush(worldForce, torque_ + rotation * relativeTorque_, wake);
    return body;
}

}  // namespace eng
