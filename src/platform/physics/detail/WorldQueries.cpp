/*
 * Answers ray and sphere queries against a Bullet world in terms of the engine's colliders and
 * bodies. Each query rejects unusable input first, then has Bullet report raw hits to a collector,
 * whose needsCollision drops triggers before any shape test unless they are asked for. The raw
 * hits are turned into results only after Bullet returns: ColliderOf maps object and child index
 * to a collider, and hits that map to none are left out. Collectors live on the stack of one call,
 * so queries share no state here.
 */
#include "platform/physics/detail/WorldQueries.hpp"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/detail/WorldCore.hpp"

namespace eng::detail {
namespace {

// Also the length used for an infinite maxDistance, so the end point given to Bullet stays finite.
constexpr float kMaxRayLength = 1.0e4f;

// One hit as Bullet reported it: fraction runs from 0 at the ray's start to 1 at its end, and
// child is -1 when Bullet gave no shape info.
struct RayHitRecord {
    const btCollisionObject* object;
    int child;
    btScalar fraction;
    btVector3 normal;
};

// The user index must be checked before the cast: for kProxyBody the user pointer is a BodyState,
// not a ColliderState.
bool IsTrigger(const btCollisionObject* object) {
    if (object->getUserIndex() != kProxyCollider) return false;
    return static_cast<const ColliderState*>(object->getUserPointer())->trigger;
}

// With all unset, hits holds at most one record, the nearest so far; with it set, hits gathers
// everything in the order Bullet finds it, which is not by distance.
struct RayCollector : btCollisionWorld::RayResultCallback {
    bool includeTriggers = false;
    bool all = false;
    std::vector<RayHitRecord> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        return includeTriggers ||
               !IsTrigger(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const btVector3 normal =
            normalInWorld
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        RayHitRecord record{r.m_collisionObject, child, r.m_hitFraction, normal};
        m_collisionObject = r.m_collisionObject;
        // The unchanged fraction keeps the ray at full length, so hits behind this one are still
        // reported.
        if (all) {
            hits.push_back(record);
            return m_closestHitFraction;
        }
        hits.assign(1, record);
        // Shortens the ray for the rest of the test: after a hit at 0.6, one at 0.3 replaces it
        // and one at 0.8 is no longer reported.
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Returns false, with hit untouched, when the object and child lead to no collider. The length
// must be the one the ray was cast with: fraction 0.25 of length 40 gives distance 10.
bool MakeHit(const RayHitRecord& r, const Ray& ray, float length, RaycastHit& hit) {
    ColliderState* c = ColliderOf(r.object, r.child);
    if (!c) return false;
    hit.collider = c->owner;
    hit.body = c->body ? Ref<Body>(c->body->owner) : Ref<Body>();
    hit.transform = c->owner->transform();
    hit.distance = r.fraction * length;
    hit.point = ray.GetPoint(hit.distance);
    const btScalar n = r.normal.length();
    // A zero normal can't be normalised, so the hit then faces back along the ray.
    hit.normal = n > 0 ? ToVec(r.normal / n) : -ray.direction;
    return true;
}

float RayLength(float maxDistance) {
    // Clamp would pass NaN through, since its comparisons with NaN are false; zero makes the
    // callers report no hit.
    if (std::isnan(maxDistance)) return 0.0f;
    return std::clamp(maxDistance, 0.0f, kMaxRayLength);
}

// The direction's squared length must exceed 0.5, a length of about 0.71, which rules out zero
// directions while leaving room for rounding in unit ones.
bool UsableRay(const Ray& ray) {
    return math::IsFinite(ray.origin) && math::IsFinite(ray.direction) &&
           glm::dot(ray.direction, ray.direction) > 0.5f;
}

}  // namespace

bool WorldQueries::Raycast(btCollisionWorld& world, const Ray& ray, float maxDistance,
                           RaycastHit* hit, bool includeTriggers) {
    const float length = RayLength(maxDistance);
    if (!UsableRay(ray) || length <= 0.0f) return false;
    RayCollector collector;
    collector.includeTriggers = includeTriggers;
    const btVector3 from = ToBt(ray.origin);
    world.rayTest(from, ToBt(ray.GetPoint(length)), collector);
    if (collector.hits.empty()) return false;
    RaycastHit found;
    if (!MakeHit(collector.hits.front(), ray, length, found)) return false;
    // The caller may pass null to ask only whether something is hit; on a miss, hit is left as it
    // was.
    if (hit) *hit = found;
    return true;
}

std::vector<RaycastHit> WorldQueries::RaycastAll(btCollisionWorld& world, const Ray& ray,
                                                 float maxDistance, bool includeTriggers) {
    std::vector<RaycastHit> out;
    const float length = RayLength(maxDistance);
    if (!UsableRay(ray) || length <= 0.0f) return out;
    RayCollector collector;
    collector.includeTriggers = includeTriggers;
    collector.all = true;
    world.rayTest(ToBt(ray.origin), ToBt(ray.GetPoint(length)), collector);
    // Must come before the loop below, which keeps the first hit it meets of each collider:
    // sorted, that is the nearest.
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RayHitRecord& a, const RayHitRecord& b) { return a.fraction < b.fraction; });
    for (const RayHitRecord& r : collector.hits) {
        RaycastHit hit;
        if (!MakeHit(r, ray, length, hit)) continue;
        // A triangle mesh reports every triangle crossed: keep the first hit of each collider.
        const bool seen = std::any_of(out.begin(), out.end(), [&](const RaycastHit& h) {
            return h.collider == hit.collider;
        });
        if (!seen) out.push_back(hit);
    }
    return out;
}

std::vector<Ref<Collider>> WorldQueries::OverlapSphere(btCollisionWorld& world, Vec3 center,
                                                       float radius, bool includeTriggers) {
    std::vector<Ref<Collider>> out;
    if (!math::IsFinite(center) || !std::isfinite(radius) || radius < 0.0f) return out;
    // A zero radius is allowed and tests a tiny sphere around the point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));

    struct Collector : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        bool includeTriggers = false;
        std::vector<ColliderState*> found;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!ContactResultCallback::needsCollision(proxy)) return false;
            return includeTriggers ||
                   !IsTrigger(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int,
                                 int indexA, const btCollisionObjectWrapper* b, int,
                                 int indexB) override {
            // Bullet also reports points that are close but still apart; only touching (distance
            // 0) or penetrating ones count.
            if (cp.getDistance() > 0.0f) return 0;
            // Bullet may pass the probe on either side, so the other object and its own child
            // index are picked together.
            const bool probeIsA = a->getCollisionObject() == probe;
            ColliderState* c =
                ColliderOf(probeIsA ? b->getCollisionObject() : a->getCollisionObject(),
                           probeIsA ? indexB : indexA);
            // One collider can yield several contact points, but is listed once.
            if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
            return 0;
        }
    } collector;
    collector.probe = &probe;
    collector.includeTriggers = includeTriggers;
    collector.m_collisionFilterGroup = kDynamicSolid;
    collector.m_collisionFilterMask = MaskFor(kDynamicSolid);
    world.contactTest(&probe, collector);
    out.reserve(collector.found.size());
    for (ColliderState* c : collector.found)
        out.emplace_back(c->owner);
    return out;
}

}  // namespace eng::detail
