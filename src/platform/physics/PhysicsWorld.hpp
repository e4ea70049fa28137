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

namespace eng {

class Body;
class Collider;
class ConstantForce;
class Joint;
class SceneObject;
namespace detail {
struct BodyState;
struct ColliderState;
struct JointState;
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
    void WriteBack();
    detail::BodyState* FindBodyAbove(const Collider& collider) const;

    std::unique_ptr<detail::WorldCore> core_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::vector<detail::BodyState*> bodies_;
    std::vector<detail::ColliderState*> colliders_;
    std::vector<detail::JointState*> joints_;
    std::vector<Ref<ConstantForce>> forces_;
    std::unordered_map<const SceneObject*, detail::BodyState*> bodyByObject_;
    std::vector<detail::BodyState*> writeOrder_;  // parents before children
    bool orderDirty_ = true;
    bool resolveDirty_ = true;
    bool jointsPending_ = false;
    std::int64_t steps_ = 0;
    int iterations_ = kDefaultSolverIterations;
};

}  // namespace eng
