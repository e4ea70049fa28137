/*
 * Copies the loaded level settings into the level builder and the skyline, turning each
 * BuildingData into a prefab on the way and sharing one palette among them.
 */
#include "content/levels/LevelBuilderSetup.hpp"

#include "content/levels/BuildingPrefab.hpp"
#include "content/levels/FinishPrefab.hpp"
#include "content/levels/SkylinePrefab.hpp"
#include "levels/BolumUretim.hpp"
#include "levels/CevreOlustur.hpp"

namespace content {

void SetUpLevelBuilder(game::BolumUretim& builder, const LevelSetupData& data,
                       const std::shared_ptr<LevelPalette>& palette) {
    builder.binalarArasiMesafe = data.spacing;
    builder.uretilecekBinaAdet = data.buildingCount;
    builder.bolumIndisSetleri = data.indexSets;
    // Emptied first, so that a second call replaces the templates instead of adding to them.
    builder.binalarSablonListesi.clear();
    for (const BuildingData& t : data.templates) {
        // The prefab gets a shared copy of the building, so it does not rely on data outliving
        // this call.
        builder.binalarSablonListesi.push_back(
            BuildingPrefab(std::make_shared<BuildingData>(t), palette, true));
    }
    builder.baslangicBinasiSablon =
        BuildingPrefab(std::make_shared<BuildingData>(data.start), palette, false);
    builder.bitisBinasiSablon = FinishPrefab(std::make_shared<BuildingData>(data.finish), palette);
    builder.birinciBolumBinasi =
        BuildingPrefab(std::make_shared<BuildingData>(data.firstLevel), palette, true);
}

void SetUpSkyline(game::CevreOlustur& skyline, const LevelSetupData& data,
                  const std::shared_ptr<LevelPalette>& palette) {
    skyline.uzunBina = SkylinePrefab(palette);
    skyline.uzunBinaAdet = data.skyline.count;
    skyline.minX = data.skyline.minX;
    skyline.maxX = data.skyline.maxX;
    skyline.minZ = data.skyline.minZ;
    skyline.maxZ = data.skyline.maxZ;
}

}  // namespace content
