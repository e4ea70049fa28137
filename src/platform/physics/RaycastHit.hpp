/*
 * Result record for a ray query, holding what was struck, where, and how far along the ray.
 */
#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Ref.hpp"

namespace eng {

class Body;
class Collider;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Body> body;  // null for static colliders
    Ref<Transform> transform;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace eng
