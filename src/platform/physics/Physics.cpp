#include "platform/physics/Physics.hpp"

#include "platform/physics/PhysicsWorld.hpp"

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
    return PhysicsWorld::Get().Raycast(ray, maxDistance, nullptr, includeTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance,
                                            bool includeTriggers) {
    return PhysicsWorld::Get().RaycastAll(ray, maxDistance, includeTriggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, bool includeTriggers) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, includeTriggers);
}

}  // namespace eng
