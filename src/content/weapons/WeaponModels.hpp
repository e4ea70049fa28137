#pragma once

#include <memory>

#include "platform/render/Mesh.hpp"
#include "ui/TumSilahlar.hpp"

namespace content {

class WeaponMeshBuilder;

// The 27 weapon models, low-poly and vertex-coloured, modelled along +z from the grip
// (around z = -0.3) to the tip (around z = 0.65), so each one sits where the katana's blade sits.
class WeaponModels {
public:
    WeaponModels() = delete;

    static std::shared_ptr<eng::Mesh> Mesh(game::TumSilahlar weapon);

    // By family, each filling the builder with one weapon's parts.
    static void Blade(game::TumSilahlar weapon, WeaponMeshBuilder& b);
    static void Polearm(game::TumSilahlar weapon, WeaponMeshBuilder& b);
    static void Everyday(game::TumSilahlar weapon, WeaponMeshBuilder& b);
};

}  // namespace content
