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
    if (force_ == zero && relativeForce_ == zero && torque_ == zero && relativeTorque_ == zero) {
        return nullptr;
    }
    Body* body = body_.get();
    Transform* self = transform().get();
    if (!self) return nullptr;
    // The body may have been replaced or the object moved under another one since last time.
    if (!body || !body->transform() || !self->IsChildOf(*body->transform())) {
        body_ = GetComponentInParent<Body>();
        body = body_.get();
        if (!body) return nullptr;
    }
    const Quat rotation = body->transform()->rotation();
    if (force_ != zero || relativeForce_ != zero) {
        worldForce = force_ + rotation * relativeForce_;
        body->AddForce(worldForce);
    }
    if (torque_ != zero || relativeTorque_ != zero) {
        body->AddTorque(torque_ + rotation * relativeTorque_);
    }
    return body;
}

}  // namespace eng
