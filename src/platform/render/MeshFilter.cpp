/*
 * Holds one mesh and copies it on the first mesh() call unless own_ marks it as the filter's own;
 * SetSharedMesh() clears that mark and SetMesh() sets it.
 */
#include "platform/render/MeshFilter.hpp"

namespace eng {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    own_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!own_) {
        auto copy = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        if (mesh_) copy->SetName(mesh_->name() + " Instance");
        mesh_ = std::move(copy);
        own_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    own_ = true;
}

}  // namespace eng
