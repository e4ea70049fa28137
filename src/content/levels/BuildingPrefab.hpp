#pragma once

#include <memory>

#include "content/levels/LevelData.hpp"
#include "content/levels/LevelPalette.hpp"
#include "platform/scene/Prefab.hpp"

namespace content {

// A building template as the level builder clones it: the geometry of its file, its camera
// stops (tagged "Ziplangac" where a jump pad launches), its gangs with their enemies, barrels,
// hostages and fall zones, and a BinaUretim listing the stops and the enemy count. `turned`
// buildings are placed half-way round, so the file's coordinates are mirrored to come out as
// written.
eng::Prefab BuildingPrefab(std::shared_ptr<const BuildingData> data,
                           std::shared_ptr<LevelPalette> palette, bool turned);

// Adds the look of one part to `batch` (and its colliders and objects under `root`).
class MeshBatch;
void BuildPart(const PartData& part, const StyleData& style, bool turned, MeshBatch& batch,
               eng::Ref<eng::SceneObject> root, LevelPalette& palette);

}  // namespace content
