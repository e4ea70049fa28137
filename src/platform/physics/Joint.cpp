/*
 * Keeps a joint's settings and ties its life to the physics world. Enabling registers the joint,
 * and the world makes the constraint later; a changed setting goes through Rebuild, which drops
 * that constraint so that a new one is made. JointState converts frames kept per object into
 * frames of the rigid bodies.
 */
#include "platform/physics/Joint.hpp"

#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/detail/BodyState.hpp"
#include "platform/physics/detail/JointState.hpp"

namespace eng {

namespace detail {

btRigidBody& JointState::rigidA() const {
    // With no connected body, Bullet's shared fixed body stands for the world.
    return connected ? *connected->rigid : btTypedConstraint::getFixedBody();
}

btRigidBody& JointState::rigidB() const {
    return *own->rigid;
}

btTransform JointState::FrameA() const {
    // com is the rigid frame as seen from the object, so its inverse leads from object to rigid
    // frame. A joint to the world has its frame in world space already.
    return connected ? connected->com.inverse() * frameInConnected : frameInConnected;
}

btTransform JointState::FrameB() const {
    return own->com.inverse() * frameInOwn;
}

}  // namespace detail

Joint::Joint() = default;

Joint::~Joint() {
    if (state_) {
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
    }
}

void Joint::Awake() {
    if (!GetComponent<Body>()) object().AddComponent<Body>();
}

void Joint::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Joint::OnDisable() {
    if (state_) PhysicsWorld::Get().Remove(*this);
}

void Joint::OnDestroy() {
    OnDisable();
}

void Joint::Rebuild() {
    if (state_) PhysicsWorld::Get().Reconnect(*this);
}

void Joint::SetConnectedBody(Ref<Body> body) {
    connected_ = body;
    Rebuild();
}

void Joint::SetAnchor(Vec3 localPoint) {
    if (!math::IsFinite(localPoint)) return;
    anchor_ = localPoint;
    Rebuild();
}

void Joint::SetAxis(Vec3 localAxis) {
    if (!math::IsFinite(localAxis)) return;
    axis_ = localAxis;
    Rebuild();
}

void Joint::SetSecondaryAxis(Vec3 localAxis) {
    if (!math::IsFinite(localAxis)) return;
    secondaryAxis_ = localAxis;
    Rebuild();
}

void Joint::SetEnableCollision(bool enable) {
    if (enableCollision_ == enable) return;
    enableCollision_ = enable;
    Rebuild();
}

}  // namespace eng
