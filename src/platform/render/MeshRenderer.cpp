/*
 * Keeps a renderer's material slots and puts a private copy in a slot the first time it is asked
 * for through material() or materials(). The copies are remembered by weak pointer, so one that is
 * assigned back is recognised and not cloned again, while the shared accessors work on the slot
 * list alone.
 */
#include "platform/render/MeshRenderer.hpp"

#include <algorithm>

#include "platform/render/MeshFilter.hpp"
#include "platform/scene/Transform.hpp"

namespace eng {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

bool MeshRenderer::MadeHere(const std::shared_ptr<Material>& material) const {
    return std::any_of(instances_.begin(), instances_.end(),
                       [&](const std::weak_ptr<Material>& w) { return w.lock() == material; });
}

std::shared_ptr<Material> MeshRenderer::OwnSlot(std::size_t slot) {
    // A reference, so assigning the clone below replaces the slot itself. A null slot stays null.
    std::shared_ptr<Material>& m = materials_[slot];
    if (m && !MadeHere(m)) {
        // Entries of copies that no longer exist are dropped before one is added, so repeated
        // reassignment does not grow the list.
        std::erase_if(instances_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
        m = m->Clone();
        instances_.push_back(m);
    }
    return m;
}

std::shared_ptr<Material> MeshRenderer::material() {
    return materials_.empty() ? nullptr : OwnSlot(0);
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        OwnSlot(i);
    return materials_;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = *transform();
    Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh || mesh->vertexCount() == 0) return Bounds{t.position(), Vec3(0.0f)};
    const Bounds local = mesh->bounds();
    const Mat4 m = t.localToWorldMatrix();
    // The world box of a transformed box: centre moved, extents through |M|.
    const Vec3 center = Vec3(m * Vec4(local.center, 1.0f));
    // Absolute values stop rotated axes from cancelling out: after a quarter turn about z, extents
    // (1, 2, 3) become (2, 1, 3).
    glm::mat3 abs3(m);
    for (int i = 0; i < 3; ++i)
        abs3[i] = glm::abs(abs3[i]);
    return Bounds{center, abs3 * local.extents};
}

}  // namespace eng
