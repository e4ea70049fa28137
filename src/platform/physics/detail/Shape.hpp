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

// The box of one or more points, as Bullet's scalar setMin/setMax over them gives it, kept in
// registers on the way (btVector3's own go through memory every point).
void PointBox(const btAlignedObjectArray<btVector3>& points, btVector3& lo, btVector3& hi);

// Convex hull of points that are few already (a mesh's hull points), with a thin margin: a
// hull of thousands of points is cheap to build but slow in contact. Null without points.
std::unique_ptr<btConvexHullShape> BuildHull(const btAlignedObjectArray<btVector3>& points);

}  // namespace eng::detail
