#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Ref.hpp"

namespace eng {

class Body;
class Collider;
class SceneObject;
class Transform;

struct ContactPoint {
    Vec3 point{0.0f};         // world position, midway between the two surfaces
    Vec3 normal{0.0f};        // unit, pointing from the other collider towards this one
    float separation = 0.0f;  // negative while the shapes overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// A contact between two colliders as seen from one side; "other" is the far side.
struct Collision {
    Ref<Collider> collider;       // the other collider
    Ref<Body> body;               // the other collider's body; null when it is static
    Ref<SceneObject> gameObject;  // the other collider's object
    Ref<Transform> transform;     // its transform
    Ref<Collider> thisCollider;   // the receiving side's collider
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity{0.0f};  // the other side's velocity minus this side's, at the contact
    Vec3 impulse{0.0f};           // total impulse the solver applied to this side this step

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace eng
