#pragma once

#include <memory>

#include "content/levels/LevelPalette.hpp"
#include "platform/scene/Prefab.hpp"

namespace content {

// A tall background tower for CevreOlustur. It stands along its local +z (the scatterer turns
// it upright) and draws in one call: walls, window bands and a roof crown.
eng::Prefab SkylinePrefab(std::shared_ptr<LevelPalette> palette);

}  // namespace content
