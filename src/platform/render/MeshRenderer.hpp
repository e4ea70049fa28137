#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

// Draws the object's MeshFilter mesh: material slot i goes with sub-mesh i. Switched with
// Component::SetEnabled.
//
// Shared accessors give the materials as set. material()/materials() give this renderer's own
// instances: a slot whose material was not made by this renderer is replaced by a Clone() on
// first access, so colour changes stay on this object.
class MeshRenderer final : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0, or null when the list is empty.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces slot 0 (makes a list of one when empty).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own instance in slot 0; null when slot 0 is empty.
    std::shared_ptr<Material> material();
    // Assigning is the same as SetSharedMaterial: an instance is made on the next material().
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own instances of every slot.
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
        SetSharedMaterials(std::move(materials));
    }

    // World-space box around the MeshFilter's mesh (zero box at the object when there is none).
    Bounds bounds() const;

private:
    bool MadeHere(const std::shared_ptr<Material>& material) const;
    std::shared_ptr<Material> OwnSlot(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::weak_ptr<Material>> instances_;  // the copies this renderer made
};

}  // namespace eng
