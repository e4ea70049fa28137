#pragma once

#include <cstdint>

#include "platform/physics/detail/BulletConvert.hpp"

namespace eng::detail {

struct JointState;

// What a driven joint reads every step, kept together in the world's dense list so the drive
// pass touches neither the joint component nor its state. The world fills the constraint and
// bodies when it lists the joint; the joint fills and refreshes its settings.
struct JointDrive {
    btGeneric6DofSpring2Constraint* constraint = nullptr;
    btRigidBody* a = nullptr;  // rigid A of the constraint
    btRigidBody* b = nullptr;
    float spring = 0.0f;
    float damper = 0.0f;
    float maxForce = 0.0f;
    float targetEuler[3] = {0.0f, 0.0f, 0.0f};  // in the constraint's own angle convention
    std::uint8_t drivenAxes = 0;                // bit i: angular axis i is not locked
};

// One entry of the world's per-step joint pass, in the order of the joints: a drive, or a
// joint whose own BeforeStep runs.
struct JointStep {
    JointDrive drive;
    JointState* other = nullptr;  // set: call its joint's BeforeStep instead
};

}  // namespace eng::detail
