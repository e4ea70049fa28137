#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Ray.hpp"
#include "platform/math/Types.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/Ref.hpp"

class btRigidBody;
class btTransform;

namespace eng {

class Body;
class Collider;
class ConstantForce;
class Joint;
class SceneObject;
class Transform;
namespace detail {
struct BodyState;
struct ColliderState;
struct JointState;
struct JointStep;
struct MovingBody;
struct WorldCore;
class ContactTracker;
}  // namespace detail

// The physics world of the running engine (Bullet underneath). Each engine physics step it
// teleports bodies whose transforms were moved by hand, applies constant forces and joint
// drives, steps the simulation by the step length, writes the bodies' poses back to their
// transforms and sends trigger and contact events.
class PhysicsWorld final : public EngineSystem {
public:
    static constexpr int kDefaultSolverIterations = 20;

    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get();   // the current engine's world, made on first use
    static PhysicsWorld* Find();  // null without an engine or before the world exists

    Vec3 gravity() const;
    void SetGravity(Vec3 gravity);
    int solverIterations() const;
    void SetSolverIterations(int iterations);
    std::int64_t stepCount() const { return steps_; }

    void PhysicsStep(float step) override;
    void OnSceneUnload() override;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit* hit, bool includeTriggers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, bool includeTriggers);
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, bool includeTriggers);

    // Registration, called by the components as they are enabled, disabled and destroyed.
    void Add(Body& body);
    void Remove(Body& body);
    void BodyChanged(Body& body);  // mass, kinematic, gravity, drag or freeze settings
    void SpinLimitChanged(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ColliderChanged(Collider& collider);  // shape parameters or trigger flag
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void Reconnect(Joint& joint);  // remake the constraint from the current poses
    void Add(ConstantForce& force);
    void Remove(ConstantForce& force);

    // Applies pending structural changes (new colliders, rebuilt compounds, new joints).
    void Flush();
    detail::WorldCore& core() { return *core_; }

private:
    void Rebuild();  // resolve attachments, rebuild changed shapes
    void ResolveColliders();
    void Attach(detail::ColliderState& collider, detail::BodyState* body, bool rebuildStatic);
    void RebuildStatic(detail::ColliderState& collider);
    void RebuildBody(detail::BodyState& body);
    void ApplyBodySettings(detail::BodyState& body);
    void AddRigid(detail::BodyState& body);
    void RemoveRigid(detail::BodyState& body);
    void AddObject(detail::ColliderState& collider);
    void RemoveObject(detail::ColliderState& collider);
    void DropConstraint(detail::JointState& joint);
    void BuildJoint(detail::JointState& joint);
    void DropMarked();
    void SyncColliders();
    void SyncBodies();
    void PrepareBodies(float step);
    void PlaceBodyTriggers();
    void RebuildOrder();
    void DropOrder();  // empties the dense list, its stamps back in the body states
    void RebuildJointSteps();
    std::uint64_t& StampOf(detail::BodyState& body);
    void WriteBack();
    detail::BodyState* FindBodyAbove(const Collider& collider) const;
    void MarkCollidersBelow(const Transform& top);

    std::unique_ptr<detail::WorldCore> core_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::vector<detail::BodyState*> bodies_;
    std::vector<detail::ColliderState*> colliders_;
    std::vector<detail::JointState*> joints_;
    std::vector<Ref<ConstantForce>> forces_;
    std::unordered_map<const SceneObject*, detail::BodyState*> bodyByObject_;

    // What the per-step passes walk, rebuilt when bodies come, go, switch kind or are
    // reparented: the dynamic bodies, parents first (moving_), and the chains of transforms
    // above them (frames_).
    // A transform above a dynamic body: its local values, read once per write-back pass.
    struct Frame {
        const Transform* transform;
        int parent;              // in frames_, or -1 at the root
        std::uint64_t pass = 0;  // write-back pass the values below were read in
        Quat inverse{};          // of the local rotation
        Quat rotation{};         // world rotation
        Quat rotationInverse{};
        Vec3 position{};
        Vec3 scale{};
    };
    const Frame& FrameAt(int index);
    Vec3 PointIn(int frame, Vec3 worldPoint);

    std::vector<detail::MovingBody> moving_;
    // The bodies' frame inverses, each distinct one once (most bodies share the identity's):
    // the dense entries stay small.
    std::vector<btTransform> comInverses_;
    std::unordered_map<std::uint64_t, int> comInverseByHash_;
    int ComInverseIndex(const btTransform& comInverse);
    std::vector<Frame> frames_;
    std::vector<std::uint8_t> written_;          // per moving_ entry, this pass
    std::vector<std::uint8_t> marked_;           // per moving_ entry: inside a written subtree
    std::vector<detail::JointStep> jointSteps_;  // joints with a constraint, in joints_ order
    bool jointStepsDirty_ = true;
    std::vector<detail::BodyState*> fresh_;  // bodies not stepped yet
    std::vector<detail::BodyState*> kinematic_;
    std::vector<detail::ColliderState*> bodyTriggers_;  // triggers riding on a body
    std::uint64_t pass_ = 0;
    std::uint64_t attachments_ = 1;  // bumped when a collider joins or leaves a body
    std::uint64_t syncedAt_ = 0;     // newest transform stamp when all states were in step
    int meshColliders_ = 0;          // their meshes are watched every step
    bool rebuildPending_ = true;     // some shape or body is marked dirty
    float dampingStep_ = -1.0f;      // step every body's damping is set for; negative: recheck
    bool orderDirty_ = true;
    bool triggersDirty_ = true;
    bool resolveDirty_ = true;
    bool jointsPending_ = false;
    std::int64_t steps_ = 0;
    int iterations_ = kDefaultSolverIterations;
};

}  // namespace eng
