/*
 * Runs the Bullet simulation and keeps it in step with the scene's transforms. Components come and
 * go at any time, but most structural work is deferred: dirty flags collect it, and the next step
 * or query carries it out. A step reads changed transforms, rebuilds shapes and bodies, makes
 * pending joints, steps Bullet, writes poses back and then delivers contacts. Change stamps tell a
 * transform moved by hand from one the world wrote itself. The lists hold raw pointers to states
 * owned by the components, so a removal must clear them everywhere.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/ConstantForce.hpp"
#include "platform/physics/Joint.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/physics/detail/BodyShape.hpp"
#include "platform/physics/detail/ContactTracker.hpp"
#include "platform/physics/detail/JointDrive.hpp"
#include "platform/physics/detail/JointState.hpp"
#include "platform/physics/detail/MovingBody.hpp"
#include "platform/physics/detail/WorldCore.hpp"
#include "platform/physics/detail/WorldQueries.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

using detail::BodyState;
using detail::ColliderState;
using detail::JointState;
using detail::JointStep;
using detail::MovingBody;
using detail::ToBt;
using detail::ToQuat;
using detail::ToVec;

namespace {

constexpr float kSleepLinear = 0.1f;  // m/s; Bullet's default lets slow bodies fall asleep
constexpr float kSleepAngular = 0.1f;
constexpr float kPoseTolerance = 1e-5f;

// Signature of the chain of transforms up to the root: changes when anything is reparented.
std::uint64_t ChainOf(const Transform& t) {
    std::uint64_t h = 1469598103934665603ull;
    for (const Transform* p = &t; p; p = p->parent().get()) {
        const HandleTable::Handle handle = p->handle();
        // The slot fills the high 32 bits and the generation the low ones. Multiplying after each
        // xor makes the result depend on the order of the ancestors, not only on which they are.
        h = (h ^ ((std::uint64_t(handle.slot) << 32) | handle.generation)) * 1099511628211ull;
    }
    return h;
}

// A root has depth 0. RebuildOrder sorts by this to put parents before their children.
int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent().get(); p; p = p->parent().get())
        ++depth;
    return depth;
}

btTransform PoseOf(const Transform& t) {
    return ToBt(t.position(), t.rotation());
}

// Pose of a collider's shape: its centre point and the object's rotation.
btTransform ShapePoseOf(const ColliderState& c) {
    return ToBt(c.transform->TransformPoint(c.owner->center()), c.transform->rotation());
}

// Pose of the built shape itself (a hull may sit off the collider's centre).
btTransform ShapeWorldPose(const ColliderState& c) {
    return c.shape ? ShapePoseOf(c) * c.shape->offset : ShapePoseOf(c);
}

// q and -q are the same rotation, so the absolute dot product is compared with 1. The distance
// tolerance is squared because length2 is.
bool SamePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kPoseTolerance * kPoseTolerance) return false;
    const btQuaternion qa = a.getRotation();
    const btQuaternion qb = b.getRotation();
    return std::abs(std::abs(qa.dot(qb)) - 1.0f) < kPoseTolerance;
}

bool SameScale(Vec3 a, Vec3 b) {
    // The comparison is false for NaN, so a NaN scale counts as changed.
    return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-6f)));
}

// Removes in constant time by moving the last item into the gap, so the list's order is not kept.
// Taking B out of A B C D leaves A D C, and D's index becomes 1. An item that is not at its own
// index leaves the list untouched.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
    const std::size_t i = item->index;
    if (i >= list.size() || list[i] != item) return;
    list[i] = list.back();
    list[i]->index = i;
    list.pop_back();
}

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : core_(std::make_unique<detail::WorldCore>()),
      contacts_(std::make_unique<detail::ContactTracker>()) {
    core_->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    core_->world.getSolverInfo().m_numIterations = iterations_;
}

// Constraints go before the rigid bodies they refer to. The states belong to the components and
// may live on, so their flags and drive pointers are reset to name nothing in this world.
PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left by now; take out whatever is still in.
    for (JointState* j : joints_) {
        if (j->constraint) core_->world.removeConstraint(j->constraint.get());
        j->drive = nullptr;
    }
    for (ColliderState* c : colliders_) {
        if (c->inWorld) core_->world.removeCollisionObject(c->object.get());
        c->inWorld = false;
    }
    for (BodyState* b : bodies_) {
        if (b->inWorld) core_->world.removeRigidBody(b->rigid.get());
        b->inWorld = false;
    }
}

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Current().System<PhysicsWorld>();
}

// Gives null when there is no engine or it has no physics world, which the destructors of
// colliders and joints depend on.
PhysicsWorld* PhysicsWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr;
}

Vec3 PhysicsWorld::gravity() const {
    return ToVec(core_->world.getGravity());
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    if (!math::IsFinite(gravity)) return;
    core_->world.setGravity(ToBt(gravity));
    // ApplyBodySettings reads the gravity back from the Bullet world, so that has to be set first.
    // It also wakes dynamic bodies, so a sleeping one feels the change.
    for (BodyState* b : bodies_)
        ApplyBodySettings(*b);
}

int PhysicsWorld::solverIterations() const {
    return iterations_;
}

void PhysicsWorld::SetSolverIterations(int iterations) {
    // Out-of-range counts are pulled in: 0 becomes 1 and 5000 becomes 1000.
    iterations_ = std::clamp(iterations, 1, 1000);
    core_->world.getSolverInfo().m_numIterations = iterations_;
}

// --- Registration -------------------------------------------------------------------------

void PhysicsWorld::Add(Body& body) {
    if (body.state_) return;
    auto s = std::make_unique<BodyState>();
    s->owner = &body;
    s->object = &body.object();
    s->transform = &s->object->transformRef();
    // A rigid body needs a shape from the start. This small sphere serves until RebuildBody puts
    // the colliders' shape in its place.
    s->shape = std::make_unique<btSphereShape>(detail::BodyShape::kStandInRadius);
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, s->shape.get(),
                                                  s->unitInertia * body.mass_);
    info.m_startWorldTransform = PoseOf(*s->transform);
    s->rigid = std::make_unique<btRigidBody>(info);
    s->rigid->setUserIndex(detail::kProxyBody);
    // The index and the pointer lead from a Bullet object back to the state behind it.
    s->rigid->setUserPointer(s.get());
    s->rigid->setSleepingThresholds(kSleepLinear, kSleepAngular);
    s->rigid->setLinearVelocity(ToBt(body.velocity_));
    s->rigid->setAngularVelocity(ToBt(body.angularVelocity_));
    // Pushes given before registration were kept on the component. They move to the rigid body
    // here and are then zeroed, so that a later Add does not apply them again.
    s->rigid->applyCentralForce(ToBt(body.pendingForce_));
    s->rigid->applyTorque(ToBt(body.pendingTorque_));
    body.pendingForce_ = body.pendingTorque_ = Vec3(0.0f);
    s->stamp = s->transform->changeStamp();
    s->chain = ChainOf(*s->transform);
    s->maxSpin = body.maxAngularVelocity_;
    s->index = bodies_.size();
    bodies_.push_back(s.get());
    fresh_.push_back(s.get());
    // try_emplace leaves an existing entry alone, so colliders and joints keep finding the first
    // body. The second is still registered and takes over when the first is removed.
    if (!bodyByObject_.try_emplace(s->object, s.get()).second) {
        Log::Warning("Body: '" + s->object->name() +
                     "' has more than one body; the first one rules");
    }
    // Taken before the move, after which s is null.
    BodyState& state = *s;
    body.state_ = std::move(s);
    state.kinematic = !body.kinematic_;  // forces the first settings pass to set everything
    ApplyBodySettings(state);
    state.dirty = true;
    rebuildPending_ = true;
    // Colliders below may now belong to this body: only its own subtree is looked at, so the
    // cost does not grow with the level.
    MarkCollidersBelow(*state.transform);
    resolveDirty_ = true;
    jointsPending_ = true;
    orderDirty_ = true;
}

void PhysicsWorld::Remove(Body& body) {
    BodyState* s = body.state_.get();
    if (!s) return;
    // The motion goes back to the component, so that a later Add starts the body with it.
    body.velocity_ = ToVec(s->rigid->getLinearVelocity());
    body.angularVelocity_ = ToVec(s->rigid->getAngularVelocity());
    // Walks a copy, because DropConstraint erases from s->joints.
    for (JointState* j : std::vector<JointState*>(s->joints)) {
        DropConstraint(*j);
        j->captured = false;
    }
    // Joints whose constraint was dropped or never made can still point at this state without
    // being in s->joints, so the whole list is searched.
    for (JointState* j : joints_) {
        if (j->own == s || j->connected == s) {
            j->own = j->connected = nullptr;
            j->captured = false;
        }
    }
    RemoveRigid(*s);
    ++attachments_;
    // The colliders stay registered. With resolve set, the next Rebuild looks for another body
    // above each of them or makes it static.
    for (ColliderState* c : s->colliders) {
        RemoveObject(*c);
        c->object.reset();
        c->body = nullptr;
        c->childIndex = -1;
        c->resolve = true;
    }
    resolveDirty_ = true;
    jointsPending_ = true;
    auto it = bodyByObject_.find(s->object);
    if (it != bodyByObject_.end() && it->second == s) {
        bodyByObject_.erase(it);
        // Another body on the same object takes over.
        for (BodyState* other : bodies_) {
            if (other != s && other->object == s->object) {
                bodyByObject_.emplace(other->object, other);
                break;
            }
        }
    }
    SwapRemove(bodies_, s);
    EraseValue(fresh_, s);
    DropOrder();  // holds the body's pointers until the order is rebuilt
    kinematic_.clear();
    orderDirty_ = true;
    triggersDirty_ = true;
    body.state_.reset();
}

void PhysicsWorld::BodyChanged(Body& body) {
    if (body.state_) ApplyBodySettings(*body.state_);
}

void PhysicsWorld::SpinLimitChanged(Body& body) {
    BodyState* s = body.state_.get();
    if (!s) return;
    s->maxSpin = body.maxAngularVelocity_;
    // The entry in moving_ has its own copy of the limit, which PrepareBodies reads, so both must
    // change together.
    if (s->moving >= 0) moving_[static_cast<std::size_t>(s->moving)].maxSpin = s->maxSpin;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.state_) return;
    auto s = std::make_unique<ColliderState>();
    s->owner = &collider;
    const HandleTable::Handle handle = collider.handle();
    s->key = (std::uint64_t(handle.slot) << 32) | handle.generation;
    s->transform = &collider.object().transformRef();
    // Found once and stored, because mesh colliders need an extra check at each sync. Their count
    // also decides whether a sync may be skipped altogether.
    s->isMesh = dynamic_cast<MeshCollider*>(&collider) != nullptr;
    if (s->isMesh) ++meshColliders_;
    s->index = colliders_.size();
    colliders_.push_back(s.get());
    collider.state_ = std::move(s);
    // Neither the body above nor the shape is looked up here; the next Rebuild does both, after
    // other components had a chance to arrive.
    resolveDirty_ = true;
    rebuildPending_ = true;
}

// Detaches first, which marks the old body for a rebuild without this collider, then takes out the
// collider's own object. The state is destroyed last, once the lists no longer hold it.
void PhysicsWorld::Remove(Collider& collider) {
    ColliderState* s = collider.state_.get();
    if (!s) return;
    Attach(*s, nullptr, false);
    RemoveObject(*s);
    SwapRemove(colliders_, s);
    EraseValue(bodyTriggers_, s);
    if (s->isMesh) --meshColliders_;
    collider.state_.reset();
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    ColliderState* s = collider.state_.get();
    if (!s) return;
    // A static collider is rebuilt from this flag alone. One on a body also needs the body marked,
    // because its shape is part of the compound and of the mass.
    s->shapeDirty = true;
    rebuildPending_ = true;
    if (s->body) {
        s->body->dirty = true;
        rebuildPending_ = true;
    }
}

void PhysicsWorld::Add(Joint& joint) {
    if (joint.state_) return;
    auto s = std::make_unique<JointState>();
    s->owner = &joint;
    s->index = joints_.size();
    joints_.push_back(s.get());
    joint.state_ = std::move(s);
    // The constraint is made during the next step, when the bodies at both ends are up to date.
    jointsPending_ = true;
}

void PhysicsWorld::Remove(Joint& joint) {
    JointState* s = joint.state_.get();
    if (!s) return;
    DropConstraint(*s);
    SwapRemove(joints_, s);
    joint.state_.reset();
}

void PhysicsWorld::Reconnect(Joint& joint) {
    JointState* s = joint.state_.get();
    if (!s) return;
    DropConstraint(*s);
    // Clearing captured makes BuildJoint take the bodies' present relative pose as the new rest
    // pose. A rebuild of a body leaves it set, so that the old rest pose survives.
    s->captured = false;
    jointsPending_ = true;
}

void PhysicsWorld::Add(ConstantForce& force) {
    Ref<ConstantForce> ref(&force);
    // Adding the same component twice keeps a single entry, so its force is not applied twice per
    // step.
    if (std::find(forces_.begin(), forces_.end(), ref) == forces_.end()) forces_.push_back(ref);
}

void PhysicsWorld::Remove(ConstantForce& force) {
    Ref<ConstantForce> ref(&force);
    // References that have become null are swept out on the way.
    std::erase_if(forces_, [&](const Ref<ConstantForce>& f) { return f == ref || f == nullptr; });
}

// --- Bullet objects -----------------------------------------------------------------------

void PhysicsWorld::AddRigid(BodyState& b) {
    if (b.inWorld) return;
    // The category says what the body is, and the mask derived from it says what it may meet. Both
    // are fixed while the body is in the world, so a new category needs a remove and an add.
    core_->world.addRigidBody(b.rigid.get(), b.category, detail::MaskFor(b.category));
    b.inWorld = true;
}

void PhysicsWorld::RemoveRigid(BodyState& b) {
    if (!b.inWorld) return;
    core_->world.removeRigidBody(b.rigid.get());
    b.inWorld = false;
}

void PhysicsWorld::AddObject(ColliderState& c) {
    if (c.inWorld || !c.object) return;
    core_->world.addCollisionObject(c.object.get(), c.category, detail::MaskFor(c.category));
    c.inWorld = true;
}

void PhysicsWorld::RemoveObject(ColliderState& c) {
    if (!c.inWorld) return;
    core_->world.removeCollisionObject(c.object.get());
    c.inWorld = false;
}

// Copies the component's settings onto the rigid body. It runs on registration, on setting changes
// and for a new gravity. A switch between kinematic and dynamic also takes the body out and back
// in, gives it a new category and schedules new shapes and a new write-back order.
void PhysicsWorld::ApplyBodySettings(BodyState& b) {
    const Body& body = *b.owner;
    btRigidBody& rigid = *b.rigid;
    const bool kinematic = body.kinematic_;
    const bool switching = kinematic != b.kinematic;
    const bool readd = switching && b.inWorld;
    if (readd) RemoveRigid(b);  // Bullet files bodies by kind when they are added
    b.kinematic = kinematic;
    if (kinematic) {
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet treats zero mass as infinite, so nothing can push the body.
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        // Never sleeping, a kinematic body is processed in each step, whether or not its transform
        // has moved.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(rigid.getCollisionFlags() &
                                ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setMassProps(body.mass_, b.unitInertia * body.mass_);
        if (switching) {
            // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, the state a
            // kinematic body was in.
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        }
    }
    if (body.useGravity_ && !kinematic) {
        // Adding a body to the Bullet world gives it the world's gravity unless this flag is set,
        // so the flag has to agree with the value set beside it for later re-adds.
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(core_->world.getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    // Zero stops turning about that world axis: freezing y gives (1, 0, 1). The present spin is
    // multiplied too, or it would go on about the frozen axis.
    const btVector3 factor(body.freeze_[0] ? 0.0f : 1.0f, body.freeze_[1] ? 0.0f : 1.0f,
                           body.freeze_[2] ? 0.0f : 1.0f);
    rigid.setAngularFactor(factor);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * factor);
    rigid.updateInertiaTensor();
    // No valid step is negative, so PrepareBodies works out the damping again. The world's own
    // mark must be cleared as well, or it would not look at the bodies at all.
    b.dampingStep = -1.0f;
    dampingStep_ = -1.0f;
    if (switching) {
        orderDirty_ = true;
        b.category = b.children.empty() ? detail::kNoCategory
                     : kinematic        ? detail::kKinematicSolid
                                        : detail::kDynamicSolid;
        b.dirty = true;  // triangle meshes are allowed on kinematic bodies only
        rebuildPending_ = true;
    }
    if (readd) AddRigid(b);
    if (!kinematic) rigid.activate(true);
}

// --- Structure ----------------------------------------------------------------------------

void PhysicsWorld::MarkCollidersBelow(const Transform& top) {
    // Goes through the whole subtree, including colliders that now have a nearer body;
    // ResolveColliders sorts out which body each one gets. Colliders without a state are not
    // registered and are passed over.
    if (SceneObject* o = top.gameObject().get()) {
        for (const auto& component : o->components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (collider && collider->state_) collider->state_->resolve = true;
        }
    }
    for (const Transform* child : top.children())
        MarkCollidersBelow(*child);
}

BodyState* PhysicsWorld::FindBodyAbove(const Collider& collider) const {
    // Starts at the collider's own object and goes up, so the nearest body wins.
    for (const Transform* t = &collider.object().transformRef(); t; t = t->parent().get()) {
        auto it = bodyByObject_.find(t->gameObject().get());
        if (it != bodyByObject_.end()) return it->second;
    }
    return nullptr;
}

// Moves a collider to another body, or to none. With no body, rebuildStatic decides whether it
// becomes a static object at once; Remove passes false because the collider is about to leave.
void PhysicsWorld::Attach(ColliderState& c, BodyState* body, bool rebuildStatic) {
    triggersDirty_ = true;
    ++attachments_;
    if (c.body) {
        EraseValue(c.body->colliders, &c);
        for (BodyState::Child& child : c.body->children) {
            // The old compound keeps this child until the body is rebuilt, so the entry must stop
            // pointing at a collider that may be gone by then.
            if (child.collider == &c) child.collider = nullptr;
        }
        c.body->dirty = true;
        rebuildPending_ = true;
    }
    RemoveObject(c);
    c.object.reset();
    c.body = body;
    c.childIndex = -1;
    if (body) {
        body->colliders.push_back(&c);
        body->dirty = true;
        rebuildPending_ = true;
    } else if (rebuildStatic) {
        RebuildStatic(c);
    }
}

void PhysicsWorld::ResolveColliders() {
    resolveDirty_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderState& c = *colliders_[i];
        if (!c.resolve) continue;
        c.resolve = false;
        c.chain = ChainOf(*c.transform);
        BodyState* body = FindBodyAbove(*c.owner);
        // The second case covers a collider that has no body and no object yet: a new one, or one
        // whose body has just left. A collider whose body is unchanged keeps its shape.
        if (body != c.body || (!body && !c.object)) Attach(c, body, true);
    }
}

// Makes the separate Bullet object of a collider that has no body above it. The scale, stamp and
// mesh version used are recorded, so that SyncColliders can tell when they no longer fit.
void PhysicsWorld::RebuildStatic(ColliderState& c) {
    RemoveObject(c);
    c.object.reset();
    c.builtScale = c.transform->lossyScale();
    c.shape = c.owner->MakeShape(c.builtScale, true);
    c.shapeDirty = false;
    c.trigger = c.owner->isTrigger();
    c.stamp = c.transform->changeStamp();
    if (c.isMesh) {
        const auto& mesh = static_cast<const MeshCollider*>(c.owner)->sharedMesh();
        c.builtMesh = mesh.get();
        c.builtMeshVersion = mesh ? mesh->version() : 0;
    }
    if (!c.shape) {
        if (!c.warned) Log::Warning("Collider on '" + c.owner->name() + "' has no usable shape");
        // Warns once per registration. As shapeDirty is already cleared, the same bad shape does
        // not come back at each rebuild.
        c.warned = true;
        return;
    }
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape->shape.get());
    c.object->setUserIndex(detail::kProxyCollider);
    c.object->setUserPointer(&c);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Overlaps are still found, but the solver does not push anything apart.
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    // Static triggers stay awake so they notice bodies; static solids sleep like Bullet's own.
    c.object->forceActivationState(c.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.object->setWorldTransform(ShapeWorldPose(c));
    c.category = c.trigger ? detail::kStaticTrigger : detail::kStaticSolid;
    AddObject(c);
    core_->world.updateSingleAabb(c.object.get());
}

// Remakes what depends on the body's set of colliders: their shapes, the compound, the mass frame,
// the separate trigger objects and the joints. The object keeps its pose, although the centre of
// mass may move inside it.
void PhysicsWorld::RebuildBody(BodyState& b) {
    b.dirty = false;
    triggersDirty_ = true;
    // The pose and the old centre are read before SetCom and the new shape change the frame they
    // are based on.
    const btTransform objectPose = b.ObjectPose();
    const btVector3 oldCenter = b.rigid->getCenterOfMassPosition();
    // Colliders are measured against the transform and not the simulated pose, because their own
    // positions come from the same hierarchy.
    const btTransform bodyInverse = PoseOf(*b.transform).inverse();

    using Part = detail::BodyShape::Part;
    std::vector<Part> solids;
    std::vector<Part> triggers;
    b.offColliders = false;
    for (ColliderState* c : b.colliders) {
        // Colliders on child objects have their own transforms, so WriteBack must refresh their
        // stamps separately.
        if (c->transform != b.transform) b.offColliders = true;
        const Vec3 scale = c->transform->lossyScale();
        // A triangle mesh left from the body's time as kinematic is not allowed once it is
        // dynamic, so it is built again as a hull.
        const bool concaveChanged = c->shape && c->shape->concave && !b.kinematic;
        if (!c->shape || c->shapeDirty || !SameScale(scale, c->builtScale) || concaveChanged) {
            if (c->isMesh && !b.kinematic && !c->warned &&
                !static_cast<const MeshCollider*>(c->owner)->convex()) {
                Log::Warning("MeshCollider on '" + c->owner->name() +
                             "' is not convex; its hull is used on a dynamic body");
                c->warned = true;
            }
            c->shape = c->owner->MakeShape(scale, b.kinematic);
            c->builtScale = scale;
            c->shapeDirty = false;
            if (c->isMesh) {
                const auto& mesh = static_cast<const MeshCollider*>(c->owner)->sharedMesh();
                c->builtMesh = mesh.get();
                c->builtMeshVersion = mesh ? mesh->version() : 0;
            }
        }
        c->trigger = c->owner->isTrigger();
        c->stamp = c->transform->changeStamp();
        c->childIndex = -1;
        RemoveObject(*c);
        c->object.reset();
        // A collider without a usable shape adds neither mass nor contacts, but stays listed for
        // the next rebuild.
        if (!c->shape) continue;
        c->localInBody = bodyInverse * ShapeWorldPose(*c);
        (c->trigger ? triggers : solids).push_back({c, c->localInBody});
    }

    // Mass is shared among the solid children by volume; the rigid body's frame is their
    // principal frame, so its origin is the centre of mass.
    detail::BodyShape built = detail::BodyShape::Build(solids, b.kinematic);
    const btTransform& com = built.com;

    // The body is out of the world while its shape, mass and category change. The rigid body gets
    // the new shape before b.shape lets go of the old one, so it does not point at a freed shape.
    RemoveRigid(b);
    btRigidBody& rigid = *b.rigid;
    rigid.setCollisionShape(built.shape);
    b.shape = std::move(built.owned);
    b.children = std::move(built.children);
    b.SetCom(built.com);
    // The write-back entry holds copies of these values, so they are renewed here without laying
    // out the whole order again.
    if (b.moving >= 0) {
        MovingBody& m = moving_[static_cast<std::size_t>(b.moving)];
        m.comInverse = ComInverseIndex(b.comInverse);
        m.offColliders = b.offColliders;
    }
    b.unitInertia = built.unitInertia;
    // The object stays put and the rigid frame moves: with com one unit up in the object, the
    // rigid origin ends one unit above the object's.
    const btTransform rigidPose = objectPose * com;
    rigid.setWorldTransform(rigidPose);
    rigid.setInterpolationWorldTransform(rigidPose);
    // Keep the motion of the material: the new centre moves with the old spin.
    rigid.setLinearVelocity(rigid.getLinearVelocity() +
                            rigid.getAngularVelocity().cross(rigidPose.getOrigin() - oldCenter));
    if (!b.kinematic) rigid.setMassProps(b.owner->mass_, b.unitInertia * b.owner->mass_);
    rigid.updateInertiaTensor();
    b.category = b.children.empty() ? detail::kNoCategory
                 : b.kinematic      ? detail::kKinematicSolid
                                    : detail::kDynamicSolid;
    AddRigid(b);
    core_->world.updateSingleAabb(&rigid);
    if (!b.kinematic) rigid.activate(true);

    for (const Part& p : triggers) {
        ColliderState& c = *p.collider;
        // Kept relative to the rigid frame, so PlaceBodyTriggers needs a single multiplication to
        // move the trigger along.
        c.offsetInRigid = com.inverse() * p.local;
        // Triggers are objects of their own beside the compound, because the no-contact flag
        // applies to a whole object and would silence the solid parts too.
        c.object = std::make_unique<btCollisionObject>();
        c.object->setCollisionShape(c.shape->shape.get());
        c.object->setUserIndex(detail::kProxyCollider);
        c.object->setUserPointer(&c);
        c.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
        c.object->forceActivationState(DISABLE_DEACTIVATION);
        c.object->setWorldTransform(rigidPose * c.offsetInRigid);
        c.category = detail::kBodyTrigger;
        AddObject(c);
    }

    // Joint frames are kept per object, but Bullet holds them per rigid frame: remake them.
    for (JointState* j : std::vector<JointState*>(b.joints))
        DropConstraint(*j);
    if (!b.joints.empty() || jointsPending_) jointsPending_ = true;
}

// Takes the constraint out and queues the joint to be made again. The captured rest pose is left
// as it is; callers that want a new one clear it themselves. A joint without a constraint may be
// passed too.
void PhysicsWorld::DropConstraint(JointState& j) {
    if (j.constraint) {
        core_->world.removeConstraint(j.constraint.get());
        j.constraint.reset();
        jointStepsDirty_ = true;
    }
    // The pointer leads into jointSteps_, whose entry for this joint goes away at the next rebuild
    // of that list.
    j.drive = nullptr;
    if (j.own) EraseValue(j.own->joints, &j);
    if (j.connected) EraseValue(j.connected->joints, &j);
    j.pending = true;
    jointsPending_ = true;
}

// Tries to make the joint's constraint. A return before pending is cleared leaves the joint
// waiting, and PhysicsStep tries again in the next step.
void PhysicsWorld::BuildJoint(JointState& j) {
    Joint& joint = *j.owner;
    auto own = bodyByObject_.find(&joint.object());
    if (own == bodyByObject_.end()) return;  // waits for a body on the joint's object
    BodyState* connected = nullptr;
    if (Body* other = joint.connectedBody().get()) {
        if (!other->state_) return;  // the connected body is not simulated (yet)
        connected = other->state_.get();
        if (connected == own->second) {
            // For a joint to its own body, captured only records that the warning was given, so it
            // is not repeated each step.
            if (j.captured) return;
            Log::Warning("Joint on '" + joint.name() + "' is connected to its own body; ignored");
            j.captured = true;
            return;
        }
    }
    // A rest pose taken against another pair of bodies means nothing for this one, so it is taken
    // again.
    if (j.captured && (j.own != own->second || j.connected != connected)) j.captured = false;
    j.own = own->second;
    j.connected = connected;
    if (!j.captured) {
        const Transform& t = *j.own->transform;
        const Vec3 x = math::Normalized(joint.axis());
        // Removes the part of the secondary axis that lies along x, so the two are at right
        // angles: axis (1, 0, 0) with secondary (1, 1, 0) gives y = (0, 1, 0).
        Vec3 y = math::Normalized(joint.secondaryAxis() - x * glm::dot(joint.secondaryAxis(), x));
        // A normalised axis has a squared length of 1, so a value under 0.5 means that no
        // direction came out, as can happen with parallel axes.
        if (glm::dot(x, x) < 0.5f || glm::dot(y, y) < 0.5f) {
            Log::Warning("Joint on '" + joint.name() + "' has unusable axes; using x and y");
            j.frameInOwn.setIdentity();
        } else {
            const Vec3 z = glm::cross(x, y);
            // The constructor takes rows, so the three axes end up as columns.
            j.frameInOwn.setBasis(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z));
        }
        // Rigid bodies carry no scale, so it goes into the anchor: (0, 1, 0) on an object scaled
        // by 2 sits 2 units away.
        j.frameInOwn.setOrigin(ToBt(joint.anchor() * t.lossyScale()));
        const btTransform jointWorld = j.own->ObjectPose() * j.frameInOwn;
        j.frameInConnected =
            connected ? connected->ObjectPose().inverse() * jointWorld : jointWorld;
        j.captured = true;
    }
    joint.Build(j);
    if (!j.constraint) return;
    // The second argument turns off collisions between the linked bodies, hence the negation.
    core_->world.addConstraint(j.constraint.get(), !joint.enableCollision());
    jointStepsDirty_ = true;
    j.own->joints.push_back(&j);
    if (connected) connected->joints.push_back(&j);
    j.pending = false;
    j.own->rigid->activate(true);
    if (connected) connected->rigid->activate(true);
}

void PhysicsWorld::DropMarked() {
    // Nothing is marked between the end of a frame and the next mark: skip the walk over
    // every component.
    if (!Engine::Exists() || !Engine::Current().hasMarked()) return;
    // Goes backwards, because a removal fills the gap with the last item, which has been visited
    // already. The inner bounds check covers a list that shrank further meanwhile.
    for (std::size_t i = joints_.size(); i-- > 0;) {
        if (i < joints_.size() && joints_[i]->owner->IsMarkedForDestroy())
            Remove(*joints_[i]->owner);
    }
    for (std::size_t i = bodies_.size(); i-- > 0;) {
        if (i < bodies_.size() && bodies_[i]->owner->IsMarkedForDestroy())
            Remove(*bodies_[i]->owner);
    }
    for (std::size_t i = colliders_.size(); i-- > 0;) {
        if (i < colliders_.size() && colliders_[i]->owner->IsMarkedForDestroy()) {
            Remove(*colliders_[i]->owner);
        }
    }
}

// Brings the world up to date before a query. Transforms moved by hand since the last step are not
// read here; that happens in PhysicsStep.
void PhysicsWorld::Flush() {
    DropMarked();
    Rebuild();
}

void PhysicsWorld::Rebuild() {
    // Comes before the test below, since attaching a collider can itself ask for a rebuild.
    if (resolveDirty_) ResolveColliders();
    // Only a new part or a change marks shapes dirty, and each marks this too.
    if (!rebuildPending_) return;
    rebuildPending_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderState& c = *colliders_[i];
        // Only colliders without a body are handled here; the others get their shapes in
        // RebuildBody.
        if (!c.body && c.shapeDirty) RebuildStatic(c);
    }
    for (BodyState* b : bodies_) {
        if (b->dirty) RebuildBody(*b);
    }
}

// --- Stepping -----------------------------------------------------------------------------

void PhysicsWorld::SyncColliders() {
    for (ColliderState* c : colliders_) {
        const Transform& t = *c->transform;
        // A collider on its body's own object is written back with the body, which keeps
        // the stamp for both (stamps only grow, so the later one is what was last seen).
        std::uint64_t seen = c->stamp;
        if (t.changeStamp() != seen && c->body && c->body->transform == c->transform)
            seen = std::max(seen, StampOf(*c->body));
        if (t.changeStamp() != seen) {
            c->stamp = t.changeStamp();
            const std::uint64_t chain = ChainOf(t);
            if (chain != c->chain) {
                // Some ancestor changed, so the nearest body may be another one. Rebuild runs
                // right after this and resolves it.
                c->resolve = true;
                resolveDirty_ = true;
            }
            const Vec3 scale = t.lossyScale();
            if (!SameScale(scale, c->builtScale)) {
                c->shapeDirty = true;
                rebuildPending_ = true;
            } else if (c->body && !c->body->dirty) {
                // When the body moves as a whole, its colliders keep their local poses. Only one
                // that shifted relative to the body forces a new compound.
                const btTransform local =
                    PoseOf(*c->body->transform).inverse() * ShapeWorldPose(*c);
                if (!SamePose(local, c->localInBody)) {
                    c->body->dirty = true;
                    rebuildPending_ = true;
                }
            } else if (c->object) {
                c->object->setWorldTransform(ShapeWorldPose(*c));
                core_->world.updateSingleAabb(c->object.get());
            }
        }
        if (c->isMesh) {
            // A change to a mesh leaves no mark on the transform, so the pointer and version are
            // compared at each sync.
            const auto& mesh = static_cast<const MeshCollider*>(c->owner)->sharedMesh();
            if (mesh.get() != c->builtMesh || (mesh && mesh->version() != c->builtMeshVersion)) {
                c->shapeDirty = true;
                rebuildPending_ = true;
            }
        }
        if (c->shapeDirty && c->body) {
            c->body->dirty = true;
            rebuildPending_ = true;
        }
    }
}

// Carries transforms moved from outside into the simulation. The world's own writes are skipped,
// because WriteBack recorded their stamps. It has to run after Rebuild, since the rigid pose is
// worked out with the current com.
void PhysicsWorld::SyncBodies() {
    for (BodyState* b : bodies_) {
        const Transform& t = *b->transform;
        std::uint64_t& stamp = StampOf(*b);
        if (t.changeStamp() == stamp) continue;
        stamp = t.changeStamp();
        const std::uint64_t chain = ChainOf(t);
        if (chain != b->chain) {
            b->chain = chain;
            orderDirty_ = true;
        }
        const btTransform pose = PoseOf(t);
        if (!detail::Finite(pose)) {
            // The stamp is already updated, so one bad move gives one warning and the rigid body
            // keeps its last pose.
            Log::Warning("Body on '" + b->object->name() +
                         "' was moved to a non-finite pose; ignored");
            continue;
        }
        // Moved by hand: a teleport for dynamic bodies; kinematic ones sweep there in one step.
        const btTransform rigidPose = pose * b->com;
        btRigidBody& rigid = *b->rigid;
        rigid.setWorldTransform(rigidPose);
        // A kinematic body keeps its old interpolation pose, because Bullet takes its velocity
        // from the difference between that and the new pose. For a dynamic body the two are made
        // equal, so the jump gives no speed.
        if (!b->kinematic) {
            rigid.setInterpolationWorldTransform(rigidPose);
            rigid.activate(true);
        }
        core_->world.updateSingleAabb(&rigid);
    }
}

void PhysicsWorld::PrepareBodies(float step) {
    if (dampingStep_ != step) {
        // Drag d slows by 1 / (1 + d h) per step; Bullet's damping is a per-second fraction.
        auto fraction = [step](float drag) {
            // With drag 1 and a step of 0.02 the factor is 1 / 1.02 = 0.9804. To the power 50 it
            // is 0.3715, so the fraction is 0.6285. Bullet raises 1 - 0.6285 to the power 0.02 and
            // gets 0.9804 back.
            return 1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step);
        };
        for (const MovingBody& m : moving_) {
            BodyState& b = *m.state;
            if (b.dampingStep == step) continue;
            const Body& body = *b.owner;
            m.rigid->setDamping(fraction(body.drag_), fraction(body.angularDrag_));
            b.dampingStep = step;
        }
        dampingStep_ = step;
    }
    for (const MovingBody& m : moving_) {
        btRigidBody& rigid = *m.rigid;
        const btVector3 spin = rigid.getAngularVelocity();
        // Shortens the spin without turning it: 20 with a limit of 7 is multiplied by 0.35.
        if (spin.length2() > m.maxSpin * m.maxSpin)
            rigid.setAngularVelocity(spin * (m.maxSpin / spin.length()));
    }
    if (!forces_.empty()) {
        std::erase_if(forces_, [](const Ref<ConstantForce>& f) { return f == nullptr; });
        for (std::size_t i = 0; i < forces_.size(); ++i) {
            ConstantForce* f = forces_[i].get();
            if (!f) continue;
            Vec3 force(0.0f);
            Body* target = f->Apply(force);
            // The steady force is needed only for the half-step correction below, which a body
            // gets once.
            if (target && target->state_ && target->state_->fresh) {
                target->state_->steadyForce += ToBt(force);
            }
        }
    }
    // Kinematic bodies stay fresh until they turn dynamic.
    std::erase_if(fresh_, [step](BodyState* b) {
        if (b->kinematic) return false;
        // Semi-implicit Euler overshoots a fall from rest by (n + 1) / n after n steps: start
        // half a step of the body's steady acceleration (gravity and constant forces, not
        // one-off pushes) back and free flight comes out exact.
        b->fresh = false;
        btRigidBody& rigid = *b->rigid;
        const btVector3 acceleration = rigid.getGravity() + b->steadyForce * rigid.getInvMass();
        // For gravity -9.81 and a step of 0.02 the body starts at +0.0981. The step adds -0.1962,
        // so it moves at -0.0981 and falls 0.001962, which is exactly half g times the step
        // squared.
        rigid.setLinearVelocity(rigid.getLinearVelocity() - acceleration * (0.5f * step));
        return true;
    });
    if (jointStepsDirty_) RebuildJointSteps();
    for (const JointStep& j : jointSteps_) {
        if (j.other) {
            j.other->owner->BeforeStep(*j.other, step);
        } else {
            SixAxisJoint::Drive(j.drive, step);
        }
    }
}

// Lays the joints that have a constraint out in one list: a joint with a drive is stored by value,
// the others by pointer. Each joint adds at most one entry, so the reserved space is enough and
// the drive pointers stay good until the next rebuild.
void PhysicsWorld::RebuildJointSteps() {
    jointStepsDirty_ = false;
    jointSteps_.clear();
    jointSteps_.reserve(joints_.size());  // the drives' addresses hold from here on
    for (JointState* j : joints_) {
        j->drive = nullptr;
        if (!j->constraint) continue;
        JointStep& entry = jointSteps_.emplace_back();
        if (j->owner->FillDrive(entry.drive)) {
            j->drive = &entry.drive;
        } else {
            entry.other = j;
        }
    }
}

void PhysicsWorld::PlaceBodyTriggers() {
    if (triggersDirty_) {
        bodyTriggers_.clear();
        for (ColliderState* c : colliders_) {
            // On a body only triggers have an object of their own; solids are inside the compound.
            if (c->body && c->object) bodyTriggers_.push_back(c);
        }
        triggersDirty_ = false;
    }
    for (ColliderState* c : bodyTriggers_) {
        const btRigidBody& rigid = *c->body->rigid;
        // A sleeping body has not moved, so its triggers are still in place.
        if (rigid.isActive())
            c->object->setWorldTransform(rigid.getWorldTransform() * c->offsetInRigid);
    }
}

// While a body has an entry in moving_, the live stamp is the one in that entry. It is copied back
// before the entries go, or the next sync would take the world's own write for a move by hand.
void PhysicsWorld::DropOrder() {
    for (const MovingBody& m : moving_) {
        m.state->stamp = m.stamp;
        m.state->moving = -1;
    }
    moving_.clear();
}

int PhysicsWorld::ComInverseIndex(const btTransform& comInverse) {
    // Shared only when equal to the bit: the write-back must multiply by exactly the body's
    // own value. A hash collision just gets an entry of its own.
    std::uint64_t hash = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&comInverse);
    for (std::size_t i = 0; i < sizeof(btTransform); ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    // The stored index is the place the new value is about to take at the end of the list, so it
    // must be read before the push.
    auto [it, added] = comInverseByHash_.try_emplace(hash, static_cast<int>(comInverses_.size()));
    if (!added && std::memcmp(&comInverses_[static_cast<std::size_t>(it->second)], &comInverse,
                              sizeof(btTransform)) == 0)
        return it->second;
    comInverses_.push_back(comInverse);
    return static_cast<int>(comInverses_.size()) - 1;
}

// Gives whichever of the two stamps is in use. The reference is good only until moving_ is next
// changed.
std::uint64_t& PhysicsWorld::StampOf(BodyState& b) {
    return b.moving >= 0 ? moving_[static_cast<std::size_t>(b.moving)].stamp : b.stamp;
}

// Lays out the dynamic bodies for WriteBack, parents before children. Each entry notes the nearest
// entry above it and the frame of its parent transform, so the write-back needs no search.
void PhysicsWorld::RebuildOrder() {
    orderDirty_ = false;
    DropOrder();
    std::vector<BodyState*> order = bodies_;
    for (BodyState* b : order) {
        b->depth = DepthOf(*b->transform);
        b->chain = ChainOf(*b->transform);
    }
    // Stable, so that bodies at the same depth keep their order in bodies_.
    std::stable_sort(order.begin(), order.end(),
                     [](const BodyState* a, const BodyState* c) { return a->depth < c->depth; });
    kinematic_.clear();
    frames_.clear();
    comInverses_.clear();
    comInverseByHash_.clear();
    std::unordered_map<const Transform*, int> frameOf;
    std::unordered_map<const Transform*, int> entryOf;
    // The frame of a transform, its chain up to the root added first.
    auto frameFor = [&](auto& self, const Transform* t) -> int {
        // A parent is added before its child gets an index, so parents have the lower numbers. The
        // lambda is passed to itself because it cannot call itself by name.
        if (!t) return -1;
        if (auto it = frameOf.find(t); it != frameOf.end()) return it->second;
        const int parent = self(self, t->parent().get());
        const int index = static_cast<int>(frames_.size());
        frames_.push_back(Frame{t, parent});
        frameOf.emplace(t, index);
        return index;
    };
    for (BodyState* b : order) {
        if (b->kinematic) {
            kinematic_.push_back(b);
            continue;
        }
        int above = -1;
        // Begins at the body's own transform, so a second body on the same object counts as being
        // below the first. Kinematic bodies have no entry and are passed over.
        for (const Transform* t = b->transform; t && above < 0; t = t->parent().get()) {
            if (auto it = entryOf.find(t); it != entryOf.end()) above = it->second;
        }
        const int index = static_cast<int>(moving_.size());
        moving_.push_back({b->rigid.get(), b->transform, b, b->stamp, above,
                           frameFor(frameFor, b->transform->parent().get()), b->maxSpin,
                           ComInverseIndex(b->comInverse), b->offColliders});
        entryOf[b->transform] = index;
        b->moving = index;
    }
    written_.assign(moving_.size(), 0);
}

const PhysicsWorld::Frame& PhysicsWorld::FrameAt(int index) {
    Frame& f = frames_[static_cast<std::size_t>(index)];
    // Computed at most once per write-back, however many bodies share the frame.
    if (f.pass == pass_) return f;
    const Transform& t = *f.transform;
    f.inverse = glm::inverse(t.localRotation());
    f.position = t.localPosition();
    f.scale = t.localScale();
    f.rotation = f.parent >= 0 ? FrameAt(f.parent).rotation * t.localRotation() : t.localRotation();
    f.rotationInverse = glm::inverse(f.rotation);
    f.pass = pass_;
    return f;
}

// What SetPosition would compute for a child of the frame's transform, one level at a time
// from the root down.
Vec3 PhysicsWorld::PointIn(int frame, Vec3 worldPoint) {
    if (frame < 0) return worldPoint;
    const Vec3 above = PointIn(frames_[static_cast<std::size_t>(frame)].parent, worldPoint);
    const Frame& f = FrameAt(frame);
    // A zero scale has no inverse; the coordinate becomes 0 instead of infinite. For a parent at
    // (1, 0, 0) with scale 2 and no rotation, the world point (5, 0, 0) becomes (2, 0, 0).
    auto divide = [](float x, float y) { return y != 0.0f ? x / y : 0.0f; };
    const Vec3 turned = f.inverse * (above - f.position);
    return {divide(turned.x, f.scale.x), divide(turned.y, f.scale.y), divide(turned.z, f.scale.z)};
}

// Copies the simulated poses to the transforms of the dynamic bodies. It works in separate passes:
// write the local values, mark the changed subtrees, then record the new stamps. Recording earlier
// would miss marks made later.
void PhysicsWorld::WriteBack() {
    if (orderDirty_) RebuildOrder();
    // Each pass reads the frames above the bodies afresh; a frame is first read by a body
    // below it, which comes after every body above it, so the values are final by then.
    ++pass_;
    // Parents first, so writing a parent never leaves a child where the parent dragged it.
    // A body is written while it moves, or when a body above it was written (its transform
    // moved with it); nothing else moves transforms between the sync and here.
    enum : std::uint8_t { kSkipped, kWritten, kReset };
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        MovingBody& m = moving_[i];
        btRigidBody& rigid = *m.rigid;
        written_[i] = kSkipped;
        if (!rigid.isActive() &&
            (m.above < 0 || written_[static_cast<std::size_t>(m.above)] != kWritten))
            continue;
        Transform& t = *m.transform;
        // Bullet holds the pose of the centre of mass; multiplying by the inverse of com gives the
        // object's pose.
        const btTransform pose =
            rigid.getWorldTransform() * comInverses_[static_cast<std::size_t>(m.comInverse)];
        const btQuaternion turn = pose.getRotation();  // once: the check and the write use it
        if (!detail::Finite(pose.getOrigin()) || !detail::Finite(turn)) {
            BodyState& b = *m.state;
            Log::Warning("Body on '" + b.object->name() + "' blew up; put back at rest");
            // Nothing was written for this body in this pass, so its transform still says where it
            // belongs.
            const btTransform reset = PoseOf(t) * b.com;
            rigid.setWorldTransform(reset);
            rigid.setInterpolationWorldTransform(reset);
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            written_[i] = kReset;
            continue;
        }
        const Vec3 position = ToVec(pose.getOrigin());
        const Quat rotation = ToQuat(turn);
        // The values SetLocalPositionAndRotation would set; the change marks come below.
        if (m.frame >= 0) {
            t.localPosition_ = PointIn(m.frame, position);
            t.localRotation_ = glm::normalize(FrameAt(m.frame).rotationInverse * rotation);
        } else {
            t.localPosition_ = position;
            t.localRotation_ = glm::normalize(rotation);
        }
        written_[i] = kWritten;
    }
    // One change mark per written subtree: a body under a written one is inside its mark.
    // marked_ says whether an entry's transform is inside some written subtree.
    marked_.resize(moving_.size());
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        const MovingBody& m = moving_[i];
        const bool inside = m.above >= 0 && marked_[static_cast<std::size_t>(m.above)];
        // If A, B below A and C below B were all written, only A is marked, and the mark covers
        // the other two.
        if (written_[i] == kWritten && !inside) m.transform->MarkChanged();
        marked_[i] = inside || written_[i] == kWritten;
    }
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        if (written_[i] == kSkipped) continue;
        MovingBody& m = moving_[i];
        // Without this the next sync would read the world's own write as a move by hand and reset
        // the body's interpolation pose.
        m.stamp = m.transform->changeStamp();
        if (m.offColliders && written_[i] == kWritten) {
            for (ColliderState* c : m.state->colliders)
                c->stamp = c->transform->changeStamp();
        }
    }
    // A kinematic body under a written one moved with it: its colliders are where they are,
    // the body itself follows at the next sync.
    for (BodyState* b : kinematic_) {
        for (ColliderState* c : b->colliders)
            c->stamp = c->transform->changeStamp();
    }
    // Every body and collider has now seen its transform as it is, unless a kinematic body
    // rode on a written one (it follows at the next sync) or a mesh may have changed.
    syncedAt_ = kinematic_.empty() && meshColliders_ == 0 ? Transform::lastStamp() : 0;
}

void PhysicsWorld::PhysicsStep(float step) {
    // Written as a negation so that NaN is refused too.
    if (!(step > 0.0f) || !std::isfinite(step)) return;
    DropMarked();
    // Nothing moved since the last write-back and nothing came or went: both syncs would
    // find nothing to do.
    const bool still =
        syncedAt_ != 0 && Transform::lastStamp() == syncedAt_ && !resolveDirty_ && !orderDirty_;
    if (!still) SyncColliders();
    // Sits between the syncs on purpose: SyncColliders marks what has to be rebuilt, and
    // SyncBodies needs the rebuilt centre of mass.
    Rebuild();
    if (!still) SyncBodies();
    if (jointsPending_) {
        // Cleared first, then set again by joints that still wait for a body, so those are retried
        // next step. Joints come after the rebuild because their frames depend on the final rigid
        // frames.
        jointsPending_ = false;
        for (JointState* j : joints_) {
            if (j->pending) BuildJoint(*j);
            if (j->pending) jointsPending_ = true;
        }
    }
    if (orderDirty_) RebuildOrder();
    PrepareBodies(step);
    PlaceBodyTriggers();
    // Zero substeps makes Bullet advance exactly once by the given time, without saving up a
    // remainder or interpolating.
    core_->world.stepSimulation(step, 0, step);
    ++steps_;
    WriteBack();
    contacts_->Collect(core_->dispatcher, attachments_);
    // Last, so that whatever it calls finds the transforms written and the step finished.
    contacts_->Deliver();
}

void PhysicsWorld::OnSceneUnload() {
    contacts_->Clear();
    // Only references whose component is gone are dropped; live ones keep pushing.
    std::erase_if(forces_, [](const Ref<ConstantForce>& f) { return f == nullptr; });
}

// --- Queries ------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit,
                           bool includeTriggers) {
    // Pending additions, removals and shape changes are applied first, so the ray does not meet a
    // collider that is about to be destroyed.
    Flush();
    return detail::WorldQueries::Raycast(core_->world, ray, maxDistance, hit, includeTriggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance,
                                                 bool includeTriggers) {
    Flush();
    return detail::WorldQueries::RaycastAll(core_->world, ray, maxDistance, includeTriggers);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vec3 center, float radius,
                                                       bool includeTriggers) {
    // Like the other queries, this may rebuild shapes and bodies, so it is not a read-only call.
    Flush();
    return detail::WorldQueries::OverlapSphere(core_->world, center, radius, includeTriggers);
}

}  // namespace eng
