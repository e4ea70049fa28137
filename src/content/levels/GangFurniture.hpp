#pragma once

#include "content/levels/LevelData.hpp"
#include "content/levels/LevelPalette.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {

// Puts a gang on its stop: the DusmanCetesi with its enemies (and their armour chances), the
// barrel, the hostage, the fall zones and, for the tutorial, the finger's trigger.
void FurnishGang(const GangData& gang, eng::Ref<eng::SceneObject> stop,
                 eng::Ref<eng::SceneObject> root, bool turned, LevelPalette& palette);

}  // namespace content
