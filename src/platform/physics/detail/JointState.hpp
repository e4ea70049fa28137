#pragma once

#include <memory>

#include "platform/physics/detail/BulletConvert.hpp"

namespace eng {
class Joint;
}

namespace eng::detail {

struct BodyState;
struct JointDrive;

// Simulation side of a Joint. The joint frame is kept in each object's own frame so that a
// body whose centre of mass moves (its compound was rebuilt) keeps its joints where they were.
struct JointState {
    Joint* owner = nullptr;
    BodyState* own = nullptr;        // body on the joint's object
    BodyState* connected = nullptr;  // null: anchored to the world
    std::unique_ptr<btTypedConstraint> constraint;
    btTransform frameInOwn = btTransform::getIdentity();        // own object frame
    btTransform frameInConnected = btTransform::getIdentity();  // connected object frame, or world
    bool pending = true;    // constraint to be (re)built at the next step
    bool captured = false;  // frames taken from the poses; cleared by a reconnect
    std::size_t index = 0;
    JointDrive* drive = nullptr;  // its entry in the world's drive list while listed

    btRigidBody& rigidA() const;  // connected body or Bullet's fixed body
    btRigidBody& rigidB() const;  // own body
    btTransform FrameA() const;   // joint frame in rigid A's frame
    btTransform FrameB() const;
};

}  // namespace eng::detail
