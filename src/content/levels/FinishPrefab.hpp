#pragma once

#include <memory>

#include "content/levels/LevelData.hpp"
#include "content/levels/LevelPalette.hpp"
#include "platform/scene/Prefab.hpp"

namespace content {

// The finish building: the geometry of its file plus the finish itself — FinishBina with its
// trigger around the last stop, the finish arch the camera turns to, two confetti cannons, the
// coin chest (inactive until the bonus; clips: opening by default, "KuculerekYokOlma"), its
// coin fountain and glow, the pier from rehineBaslangicSoketi to iskeleSonuSoketi and the raft
// with its seats.
eng::Prefab FinishPrefab(std::shared_ptr<const BuildingData> data,
                         std::shared_ptr<LevelPalette> palette);

}  // namespace content
