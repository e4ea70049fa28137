#pragma once

#include <memory>

#include "platform/render/Mesh.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

// The mesh an object draws (with its MeshRenderer) and that mesh colliders may use.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // Shared with whoever else holds it; the next mesh() makes a private copy.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // The filter's own mesh: on first access a copy of the shared mesh (an empty mesh when there
    // is none) replaces it, so changes stay on this object. Later calls return the same mesh.
    const std::shared_ptr<Mesh>& mesh();
    // Takes the mesh as this filter's own (no copy is made on the next mesh()).
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> mesh_;
    bool own_ = false;
};

}  // namespace eng
