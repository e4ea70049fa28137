#pragma once

#include <memory>

#include "content/levels/LevelData.hpp"
#include "content/levels/LevelPalette.hpp"

namespace game {
class BolumUretim;
class CevreOlustur;
}  // namespace game

namespace content {

// Hands the level data to the level builder: the template list in file order, the start,
// finish and level 1 buildings, the index sets, the spacing and the building count.
void SetUpLevelBuilder(game::BolumUretim& builder, const LevelSetupData& data,
                       const std::shared_ptr<LevelPalette>& palette);

// The background skyline's tower and its placement ranges.
void SetUpSkyline(game::CevreOlustur& skyline, const LevelSetupData& data,
                  const std::shared_ptr<LevelPalette>& palette);

}  // namespace content
