#pragma once

#include <cstdint>

#include "platform/physics/detail/BulletConvert.hpp"

namespace eng {
class Transform;
}

namespace eng::detail {

struct BodyState;

// A dynamic body in the world's dense list: what the write-back and the body preparation read
// each step, so those passes never touch the scattered body state.
struct MovingBody {
    btRigidBody* rigid;
    Transform* transform;
    BodyState* state;
    std::uint64_t stamp;  // the body's transform stamp while listed; the state's is stale then
    int above;  // nearest entry up the chain (an earlier body on the same object included)
    int frame;  // the parent transform in the world's frames, or -1 at the root
    float maxSpin;
    int comInverse;     // the body state's, in the world's table of distinct ones
    bool offColliders;  // some collider sits on an object below the body's own
};

}  // namespace eng::detail
