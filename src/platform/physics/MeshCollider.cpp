/*
 * Builds a Bullet shape from a render mesh: a convex hull, or a triangle mesh with its search
 * tree. The hull is used when the collider is convex or the caller forbids concave shapes.
 * MakeShape gives null when the mesh, the scale or the remaining geometry is unusable.
 */
#include "platform/physics/MeshCollider.hpp"

#include <cmath>

#include "platform/physics/detail/BulletConvert.hpp"
#include "platform/physics/detail/Shape.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
namespace {

bool Finite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}
}  // namespace

void MeshCollider::Awake() {
    // A mesh set before waking wins over the MeshFilter's.
    if (mesh_) return;
    if (Ref<MeshFilter> filter = GetComponent<MeshFilter>()) mesh_ = filter->sharedMesh();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    ShapeChanged();
}

std::shared_ptr<detail::Shape> MeshCollider::MakeShape(Vec3 scale, bool allowConcave) const {
    if (!mesh_ || mesh_->vertexCount() == 0) return nullptr;
    const btVector3 s = detail::ToBt(scale);
    if (!Finite(s)) return nullptr;
    const std::vector<Vec3>& vertices = mesh_->vertices();
    auto shape = std::make_shared<detail::Shape>();

    if (convex_ || !allowConcave) {
        // The mesh's hull points (a few dozen, kept with the mesh) span the same hull in the
        // directions that matter, and the box around them is the mesh's.
        const std::vector<Vec3>& hull = mesh_->hullPoints();
        btAlignedObjectArray<btVector3> points;
        points.reserve(static_cast<int>(hull.size()));
        for (const Vec3& v : hull) {
            btVector3 p = detail::ToBt(v) * s;
            if (Finite(p)) points.push_back(p);
        }
        if (points.size() == 0) return nullptr;
        // Centre the hull on its bounds so that a piece's centre of mass lies inside it.
        btVector3 lo, hi;
        detail::PointBox(points, lo, hi);
        const btVector3 middle = (lo + hi) * 0.5f;
        for (int i = 0; i < points.size(); ++i)
            points[i] -= middle;
        // The points were shifted by -middle, so the offset puts the shape back: a hull from x = 0
        // to 2 is stored as -1 to 1 with offset 1.
        shape->offset.setOrigin(middle);
        auto built = detail::BuildHull(points);
        if (!built) return nullptr;
        const btVector3 extent = hi - lo;
        // Half the bounding box is the estimate for the hull: 2 x 2 x 2 gives 4. The volume sets
        // this part's share of the body's mass.
        shape->volume = 0.5f * extent.x() * extent.y() * extent.z();
        shape->shape = std::move(built);
        return shape;
    }

    auto triangles = std::make_unique<btTriangleMesh>();
    const std::vector<int> indices = mesh_->triangles();
    // An incomplete triple at the end is left out.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const btVector3 a = detail::ToBt(vertices[static_cast<std::size_t>(indices[i])]) * s;
        const btVector3 b = detail::ToBt(vertices[static_cast<std::size_t>(indices[i + 1])]) * s;
        const btVector3 c = detail::ToBt(vertices[static_cast<std::size_t>(indices[i + 2])]) * s;
        if (!Finite(a) || !Finite(b) || !Finite(c)) continue;
        // The cross product is twice the area long, so triangles with an area up to 5e-9 are
        // dropped.
        if ((b - a).cross(c - a).length2() <= 1e-16f) continue;
        triangles->addTriangle(a, b, c, true);
    }
    if (triangles->getNumTriangles() == 0) return nullptr;
    // Bullet's mesh shape only points at the triangle data, so the Shape has to keep both alive
    // together.
    shape->shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    shape->triangles = std::move(triangles);
    shape->concave = true;
    return shape;
}

}  // namespace eng
