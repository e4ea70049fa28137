/*
 * Serves the level data from one cache per engine, reading again when nothing is held or when a
 * data folder is, or was, in use.
 */
#include "content/levels/LevelDataCache.hpp"

#include "platform/data/DataFiles.hpp"
#include "platform/loop/Engine.hpp"

namespace content {

const LevelSetupData& LevelDataCache::Get() {
    LevelDataCache& cache = eng::Engine::Current().System<LevelDataCache>();
    const bool embedded = !eng::DataFiles::folder().has_value();
    if (!cache.data_ || !embedded || !cache.embedded_) {
        // Dropped before loading, so a load that throws leaves the cache empty.
        cache.data_.reset();
        cache.data_ = LoadLevelData();
        cache.embedded_ = embedded;
    }
    return *cache.data_;
}

}  // namespace content
