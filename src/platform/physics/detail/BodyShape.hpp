#pragma once

#include <memory>
#include <vector>

#include "platform/physics/detail/BodyState.hpp"

namespace eng::detail {

// The collision shape and mass properties of a body from its solid colliders. Mass is shared
// among the shapes by volume; the rigid body's frame is their principal frame, so its origin
// is the centre of mass. One shape is used directly, several go into a compound, none gives
// a small stand-in sphere (the body then meets nothing).
struct BodyShape {
    static constexpr float kStandInRadius = 0.1f;
    static constexpr float kStandInUnitInertia = 0.1f;  // a solid ball of radius 0.5, per kg

    struct Part {
        ColliderState* collider;
        btTransform local;  // shape pose in the body object's frame
    };

    std::unique_ptr<btCollisionShape> owned;  // compound or stand-in; null for a single shape
    btCollisionShape* shape = nullptr;
    std::vector<BodyState::Child> children;        // in compound child order
    btTransform com = btTransform::getIdentity();  // rigid body frame in the object frame
    btVector3 unitInertia{kStandInUnitInertia, kStandInUnitInertia, kStandInUnitInertia};

    // Also sets each collider's child index and its offset in the rigid body frame. Kinematic
    // bodies keep the object frame and no inertia.
    static BodyShape Build(const std::vector<Part>& solids, bool kinematic);
};

}  // namespace eng::detail
