#pragma once

#include "platform/math/Ray.hpp"
#include "platform/math/Types.hpp"

namespace eng {

// n . p + d = 0. A point on the plane counts as being on the negative side.
struct Plane {
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(Vec3 inNormal, float d);
    Plane(Vec3 inNormal, Vec3 point);
    Plane(Vec3 a, Vec3 b, Vec3 c);  // normal = normalise((b - a) x (c - a)), d = -(n . a)

    bool GetSide(Vec3 point) const;              // true when n . p + d > 0
    float GetDistanceToPoint(Vec3 point) const;  // signed
    Vec3 ClosestPointOnPlane(Vec3 point) const;
    bool Raycast(const Ray& ray, float& enter) const;
    Plane Flipped() const;
};

}  // namespace eng
