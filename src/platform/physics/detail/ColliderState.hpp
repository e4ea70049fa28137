#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Types.hpp"
#include "platform/physics/detail/BulletConvert.hpp"
#include "platform/physics/detail/Categories.hpp"
#include "platform/physics/detail/Shape.hpp"

namespace eng {
class Collider;
class Mesh;
class Transform;
}  // namespace eng

namespace eng::detail {

struct BodyState;

// Simulation side of a Collider. A solid collider of a body is a child of that body's compound;
// triggers and static colliders have a collision object of their own.
struct ColliderState {
    // What the per-step sync and the contact collection read, together.
    Transform* transform = nullptr;  // the owner's; valid while registered
    BodyState* body = nullptr;       // attached body, or null when static
    std::uint64_t stamp = 0;         // transform change stamp last seen
    std::uint64_t key = 0;           // the owner's handle, naming it in contact pairs
    Collider* owner = nullptr;
    bool isMesh = false;     // a mesh collider: its mesh is watched too
    bool shapeDirty = true;  // parameters changed since `shape` was built
    bool trigger = false;    // trigger flag the current set-up was made with
    ShapePtr shape;
    std::unique_ptr<btCollisionObject> object;  // own object (trigger or static)
    int category = kNoCategory;
    bool inWorld = false;   // `object` added to the Bullet world
    bool resolve = true;    // attached body must be looked up again
    int childIndex = -1;    // index in the body's compound, or -1
    std::size_t index = 0;  // position in the world's collider list

    btTransform localInBody = btTransform::getIdentity();    // shape pose in the body object frame
    btTransform offsetInRigid = btTransform::getIdentity();  // shape pose in the rigid body frame
    Vec3 builtScale{1.0f};
    std::uint64_t chain = 0;  // signature of the parent chain last seen

    // Mesh colliders: which mesh data the shape was built from.
    const Mesh* builtMesh = nullptr;
    std::uint64_t builtMeshVersion = 0;
    bool warned = false;
};

}  // namespace eng::detail
