#pragma once

#include <limits>
#include <vector>

#include "platform/math/Ray.hpp"
#include "platform/math/Types.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/Ref.hpp"

namespace eng {

class Body;
class Collider;

// Queries and settings of the current engine's physics world. Trigger colliders are left out
// of every query unless `includeTriggers` is set.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vec3 gravity();
    static void SetGravity(Vec3 gravity);

    // First hit along the ray within maxDistance. A collider containing the origin is not hit.
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
                        bool includeTriggers = false);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        bool includeTriggers = false);
    // Every collider the ray crosses within maxDistance, once each, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              bool includeTriggers = false);
    // Every collider touching or inside the sphere, once each.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                    bool includeTriggers = false);
    // The two bodies' solid colliders stop touching each other from now on (their triggers
    // still meet); a contact they had ends. For parts of one body that must not push each
    // other.
    static void IgnoreCollision(const Ref<Body>& a, const Ref<Body>& b);
};

}  // namespace eng
