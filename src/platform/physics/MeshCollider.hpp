#pragma once

#include <memory>

#include "platform/physics/Collider.hpp"

namespace eng {

class Mesh;

// Convex: a simplified hull of the mesh. Not convex: a triangle mesh, for static colliders and
// kinematic bodies (on a dynamic body the hull is used instead). Added without a mesh, it takes
// the mesh of the object's MeshFilter when it wakes.
class MeshCollider final : public Collider {
public:
    void Awake() override;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    // Physics internals.
    std::shared_ptr<detail::Shape> MakeShape(Vec3 scale, bool allowConcave) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace eng
