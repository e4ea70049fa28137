/*
 * Static front for the current engine's PhysicsWorld: gravity and the queries are passed straight
 * on. IgnoreCollision does its own work: it records the two bodies in each other's state and then
 * removes a broadphase pair they already have.
 */
#include "platform/physics/Physics.hpp"

#include "platform/log/Log.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/detail/BodyState.hpp"
#include "platform/physics/detail/WorldCore.hpp"

namespace eng {

Vec3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(Vec3 gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool includeTriggers) {
    return PhysicsWorld::Get().Raycast(ray, maxDistance, &hit, includeTriggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, bool includeTriggers) {
    // The null pointer says that the caller wants only a yes or no.
    return PhysicsWorld::Get().Raycast(ray, maxDistance, nullptr, includeTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance,
                                            bool includeTriggers) {
    return PhysicsWorld::Get().RaycastAll(ray, maxDistance, includeTriggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, bool includeTriggers) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, includeTriggers);
}

void Physics::IgnoreCollision(const Ref<Body>& a, const Ref<Body>& b) {
    Body* first = a.get();
    Body* second = b.get();
    if (first == nullptr || second == nullptr || first == second) return;
    detail::BodyState* sa = first->state();
    detail::BodyState* sb = second->state();
    // The record lives in the states, which exist only while a body is registered. A request made
    // too early is not kept for later.
    if (sa == nullptr || sb == nullptr) {
        Log::Warning("Physics: IgnoreCollision skipped: a body is not in the world");
        return;
    }
    // A pair already kept apart is not entered a second time.
    if (sa->KeptApartFrom(sb)) return;
    sa->apart.push_back(sb);
    sb->apart.push_back(sa);
    // The filter only stops new pairs; one already made goes now, its contact with it.
    btBroadphaseProxy* pa = sa->rigid ? sa->rigid->getBroadphaseHandle() : nullptr;
    // A rigid body outside the Bullet world has no broadphase handle, and then there is no pair to
    // remove.
    btBroadphaseProxy* pb = sb->rigid ? sb->rigid->getBroadphaseHandle() : nullptr;
    if (pa != nullptr && pb != nullptr) {
        detail::WorldCore& core = PhysicsWorld::Get().core();
        core.world.getPairCache()->removeOverlappingPair(pa, pb, &core.dispatcher);
    }
}

}  // namespace eng
