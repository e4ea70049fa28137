#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/detail/BulletConvert.hpp"
#include "platform/physics/detail/Categories.hpp"
#include "platform/physics/detail/Shape.hpp"

namespace eng {
class Body;
class SceneObject;
class Transform;
}  // namespace eng

namespace eng::detail {

struct ColliderState;
struct JointState;

// Simulation side of a Body: the Bullet rigid body and its compound shape.
struct BodyState {
    struct Child {
        ColliderState* collider = nullptr;  // null once the collider has left
        ShapePtr shape;                     // keeps the compound's child alive
    };

    // What is read most often first, together: the rigid body (waking, contacts), the
    // children (contacts) and what the syncs compare. The write-back reads its copies in the
    // world's dense list.
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Child> children;     // compound children, in child index order
    std::uint64_t stamp = 0;         // transform change stamp after the last write or sync
    Transform* transform = nullptr;  // the owner's; valid while registered
    float maxSpin = 7.0f;            // the owner's angular velocity limit
    Body* owner = nullptr;
    SceneObject* object = nullptr;
    btTransform comInverse = btTransform::getIdentity();
    std::unique_ptr<btCollisionShape> shape;       // compound, or the stand-in sphere
    std::vector<ColliderState*> colliders;         // every attached collider, triggers included
    std::vector<JointState*> joints;               // joints whose constraint uses this body
    btTransform com = btTransform::getIdentity();  // rigid body frame in the object frame
    btVector3 unitInertia{0.1f, 0.1f, 0.1f};       // principal inertia per kilogram
    int category = kNoCategory;
    bool inWorld = false;
    bool dirty = true;  // compound must be rebuilt
    bool kinematic = false;
    bool offColliders = false;       // some collider sits on an object below the body's own
    bool fresh = true;               // has not been stepped yet
    btVector3 steadyForce{0, 0, 0};  // constant forces of the first step
    float dampingStep = -1.0f;       // step length the damping factors were computed for
    std::uint64_t chain = 0;
    int depth = 0;
    std::size_t index = 0;          // position in the world's body list
    int moving = -1;                // entry in the world's list of dynamic bodies, or -1
    std::vector<BodyState*> apart;  // bodies this one never touches; each side lists the other

    BodyState() = default;
    BodyState(const BodyState&) = delete;
    BodyState& operator=(const BodyState&) = delete;
    ~BodyState() {
        for (BodyState* other : apart)
            other->apart.erase(std::remove(other->apart.begin(), other->apart.end(), this),
                               other->apart.end());
    }
    bool KeptApartFrom(const BodyState* other) const {
        return std::find(apart.begin(), apart.end(), other) != apart.end();
    }

    btTransform ObjectPose() const { return rigid->getWorldTransform() * comInverse; }
    void SetCom(const btTransform& frame) {
        com = frame;
        comInverse = frame.inverse();
    }
};

}  // namespace eng::detail
