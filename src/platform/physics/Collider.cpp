/*
 * Links a collider component to the physics world and answers geometry questions about its shape.
 * Enabling registers it, which gives it a state; disabling or destroying takes it out, and changes
 * are reported only while that state exists. GetBounds and ClosestPoint both go through
 * CurrentShape, so they also work on a collider that is not in the simulation.
 */
#include "platform/physics/Collider.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/Body.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/detail/BodyState.hpp"
#include "platform/physics/detail/ColliderState.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {
namespace {

// The shape and its world pose: from the simulation when the collider is in it, otherwise
// built from the transform on the spot.
detail::ShapePtr CurrentShape(const Collider& collider, btTransform& pose) {
    const detail::ColliderState* s = collider.state();
    // A dirty shape or an unresolved body makes the stored shape or pose out of date, so a fresh
    // one is built below.
    if (s && s->shape && !s->shapeDirty && !s->resolve) {
        if (s->object && s->inWorld) {
            pose = s->object->getWorldTransform();
            return s->shape;
        }
        // A solid part of a compound has no object of its own; its pose follows from the rigid
        // body's.
        if (s->body && s->childIndex >= 0) {
            pose = s->body->rigid->getWorldTransform() * s->offsetInRigid;
            return s->shape;
        }
    }
    Ref<Transform> t = collider.transform();
    if (!t) return nullptr;
    detail::ShapePtr shape = collider.MakeShape(t->lossyScale(), true);
    if (shape)
        pose = detail::ToBt(t->TransformPoint(collider.center()), t->rotation()) * shape->offset;
    return shape;
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (state_) {
        // Find, not Get: the engine or its world may already be gone by now.
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
    }
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    if (state_) PhysicsWorld::Get().Remove(*this);
}

void Collider::OnDestroy() {
    OnDisable();
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) return;
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (state_) PhysicsWorld::Get().ColliderChanged(*this);
}

Ref<Body> Collider::attachedBody() const {
    // While resolve is set the stored body may be stale, so the hierarchy is searched instead.
    if (state_ && !state_->resolve) {
        return state_->body ? Ref<Body>(state_->body->owner) : Ref<Body>();
    }
    return gameObject() ? GetComponentInParent<Body>() : Ref<Body>();
}

void Collider::GetBounds(Vec3& min, Vec3& max) const {
    btTransform pose;
    detail::ShapePtr shape = CurrentShape(*this, pose);
    if (!shape) {
        Ref<Transform> t = transform();
        min = max = t ? t->position() : Vec3(0.0f);
        return;
    }
    btVector3 lo, hi;
    shape->shape->getAabb(pose, lo, hi);
    min = detail::ToVec(lo);
    max = detail::ToVec(hi);
}

Vec3 Collider::ClosestPoint(Vec3 worldPoint) const {
    btTransform pose;
    detail::ShapePtr shape = CurrentShape(*this, pose);
    if (!shape) return worldPoint;
    if (!shape->shape->isConvex()) {
        // Triangle meshes: the nearest point of their bounds is close enough for fall-offs.
        btVector3 lo, hi;
        shape->shape->getAabb(pose, lo, hi);
        return glm::clamp(worldPoint, detail::ToVec(lo), detail::ToVec(hi));
    }
    // The world point becomes a sphere of radius zero, so its distance to the shape is the point's
    // own.
    btSphereShape point(0.0f);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector gjk(static_cast<const btConvexShape*>(shape->shape.get()), &point, &simplex,
                          &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose;
    input.m_transformB = btTransform(btQuaternion::getIdentity(), detail::ToBt(worldPoint));
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult || result.m_distance <= 0.0f) return worldPoint;
    // The normal points from the query point to the shape. For a unit sphere at the origin and the
    // point (5, 0, 0), the distance is 4 and the result (1, 0, 0).
    return detail::ToVec(result.m_pointInWorld + result.m_normalOnBInWorld * result.m_distance);
}

}  // namespace eng
