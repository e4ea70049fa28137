#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/math/Ray.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/Ref.hpp"

namespace eng {
class Collider;
}

namespace eng::detail {

// Ray casts and sphere overlaps on the Bullet world, mapped back to colliders. Triggers are
// left out unless asked for.
class WorldQueries {
public:
    static bool Raycast(btCollisionWorld& world, const Ray& ray, float maxDistance, RaycastHit* hit,
                        bool includeTriggers);
    static std::vector<RaycastHit> RaycastAll(btCollisionWorld& world, const Ray& ray,
                                              float maxDistance, bool includeTriggers);
    static std::vector<Ref<Collider>> OverlapSphere(btCollisionWorld& world, Vec3 center,
                                                    float radius, bool includeTriggers);
};

}  // namespace eng::detail
