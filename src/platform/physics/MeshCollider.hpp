#pragma once

#include <memory>

#include "platform/physics/Collider.hpp"

namespace eng {

class Mesh;

// Convex: a simplified hull of the mesh. Not convex: a static triangle mesh.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace eng
