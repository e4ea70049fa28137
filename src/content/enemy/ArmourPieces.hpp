#pragma once

#include <memory>

#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {

// Chances in percent (0 to 100) that an enemy wears each kind of armour.
struct EnemyArmour {
    int head = 0;
    int chest = 0;
    int shoulders = 0;
    int legs = 0;
};

// The armour's meshes and materials, made once per enemy template.
struct ArmourLook {
    std::shared_ptr<eng::Material> steel, trim;
    std::shared_ptr<eng::Mesh> helmet, breastplate, pauldron, thighGuard;
};
std::shared_ptr<const ArmourLook> MakeArmourLook();

// Puts the six armour pieces on a built enemy, each two levels below the part it covers (the
// part's mesh object carries it), inactive, with its shattered template, and a Zirhlar on the
// root with the given chances:
//   Head/kafa/KafaZirh                helmet
//   GovdeVeUzuv/govde/GogusZirh       breastplate
//   .../RightArm/sag_kol_ust/SagOmuzZirh, .../LeftArm/sol_kol_ust/SolOmuzZirh      pauldrons
//   RightUpLeg/sag_bacak_ust/SagBacakZirh, LeftUpLeg/sol_bacak_ust/SolBacakZirh    thigh guards
void AddArmour(const eng::Ref<eng::SceneObject>& root, const EnemyArmour& chances,
               const std::shared_ptr<const ArmourLook>& look);

}  // namespace content
