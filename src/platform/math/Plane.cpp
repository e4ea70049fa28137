/*
 * Builds planes from a normal plus an offset or points, and answers side, distance, projection and
 * ray queries. The constructors normalise the normal first, and the queries build on
 * GetDistanceToPoint, whose dot product is a true length only for a unit normal.
 */
#include "platform/math/Plane.hpp"

#include <cmath>

#include "platform/math/MathUtil.hpp"

namespace eng {

Plane::Plane(Vec3 inNormal, float d) : normal(math::Normalized(inNormal)), distance(d) {}

Plane::Plane(Vec3 inNormal, Vec3 point)
    : normal(math::Normalized(inNormal)), distance(-glm::dot(normal, point)) {}

// Collinear or repeated points leave a zero normal (and d = 0): every point then reads negative.
Plane::Plane(Vec3 a, Vec3 b, Vec3 c)
    : normal(math::Normalized(glm::cross(b - a, c - a))), distance(-glm::dot(normal, a)) {}

bool Plane::GetSide(Vec3 point) const {
    return GetDistanceToPoint(point) > 0.0f;
}

float Plane::GetDistanceToPoint(Vec3 point) const {
    return glm::dot(normal, point) + distance;
}

Vec3 Plane::ClosestPointOnPlane(Vec3 point) const {
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    const float toPlane = -GetDistanceToPoint(ray.origin);
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;  // parallel (or no direction): never meets
        return false;
    }
    // Negative when the plane lies behind the origin, which returns false. From height 2 straight
    // down onto y = 0: -2 / -1 = 2.
    enter = toPlane / along;
    return enter > 0.0f;
}

Plane Plane::Flipped() const {
    Plane p;
    p.normal = -normal;
    p.distance = -distance;
    return p;
}

}  // namespace eng
