#pragma once

#include <array>
#include <memory>

#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "ui/TumSilahlar.hpp"

namespace game {
class SilahSistem;
}

namespace content {

// The 27 weapon meshes and the materials they are drawn with, built once per scene and shared
// by every rack and by the picture studio.
struct WeaponSet {
    std::array<std::shared_ptr<eng::Mesh>, game::kSilahAdedi> meshes;
    std::shared_ptr<eng::Material> body;       // white toon: the vertex colours show
    std::shared_ptr<eng::Material> throwGlow;  // single throw
    std::shared_ptr<eng::Material> multiGlow;  // multi-cut

    static WeaponSet Build();
    const std::shared_ptr<eng::Mesh>& mesh(game::TumSilahlar w) const {
        return meshes[static_cast<std::size_t>(w)];
    }
};

// One weapon object, named like its TumSilahlar value: the model with its outline component
// (MeshOutline), [0] "TekAtmaEfekt" and [1] "CokluKesimEfekt" (inactive glows with sparks).
eng::Ref<eng::SceneObject> BuildWeaponObject(const WeaponSet& set, game::TumSilahlar weapon,
                                             eng::Ref<eng::Transform> parent);

// All 27 weapon objects under `rack`, every one inactive except `shown`, whose outline is on.
void BuildWeaponRack(const WeaponSet& set, eng::Ref<eng::Transform> rack,
                     game::TumSilahlar shown = game::TumSilahlar::Katana);

// The weapon display on a holder (the thrown katana):
//   "SilahSistem"           SilahSistem
//     "Silahlar"            the rack, the katana shown
//     "SecilmeyenSilahlar"  inactive: where SilahlariBosalt parks the others
eng::Ref<game::SilahSistem> BuildWeaponDisplay(const WeaponSet& set,
                                               eng::Ref<eng::Transform> holder);

}  // namespace content
