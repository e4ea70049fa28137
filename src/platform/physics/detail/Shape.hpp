#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace eng::detail {

// A built collision shape with whatever storage it points into. Shared, so a body's compound
// keeps its children alive even after their collider has gone.
struct Shape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;        // backs a triangle-mesh shape
    btTransform offset = btTransform::getIdentity();  // shape frame in the collider's frame
    float volume = 0.0f;  // rough, to share a body's mass among children
    bool concave = false;
};

using ShapePtr = std::shared_ptr<Shape>;

// Convex hull of the points, simplified to a few dozen vertices, with a thin margin.
// Null when there are no usable points.
std::unique_ptr<btConvexHullShape> BuildSimplifiedHull(
    const btAlignedObjectArray<btVector3>& points);

}  // namespace eng::detail
