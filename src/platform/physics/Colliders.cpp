// Shape parameters of the colliders. Simulation lives with the physics world.
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again reports nothing.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

// Does nothing here, so the setters around it only store their values.
void Collider::ShapeChanged() {}

// No body is looked up; the result is a null reference.
Ref<Body> Collider::attachedBody() const { return {}; }

void Collider::GetBounds(Vec3& min, Vec3& max) const {
    // With no shape to measure, the box shrinks to the object's position, so the transform must
    // exist.
    min = max = transform()->position();
}

Vec3 Collider::ClosestPoint(Vec3 worldPoint) const { return worldPoint; }

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = axis;
    ShapeChanged();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    // Takes over the caller's pointer; null is stored like any other value.
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    // Unlike SetTrigger, this calls ShapeChanged even when the value stays the same.
    convex_ = convex;
    ShapeChanged();
}

}  // namespace eng
