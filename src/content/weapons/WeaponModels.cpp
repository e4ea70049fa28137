/*
 * Passes one builder through three part-adding calls in turn, then turns everything gathered into
 * a single mesh named after the weapon.
 */
#include "content/weapons/WeaponModels.hpp"

#include "content/weapons/WeaponMeshBuilder.hpp"

namespace content {

std::shared_ptr<eng::Mesh> WeaponModels::Mesh(game::TumSilahlar weapon) {
    WeaponMeshBuilder b;
    Blade(weapon, b);
    Polearm(weapon, b);
    Everyday(weapon, b);
    return b.Build(game::SilahAdi(weapon));
}

}  // namespace content
