#pragma once

#include <map>
#include <string>
#include <utility>

#include "content/levels/LevelData.hpp"
#include "content/levels/MeshBatch.hpp"
#include "platform/loop/EngineSystem.hpp"

namespace content {

// The merged look of each building, made once per engine: a level load places the kept mesh
// instead of building every box of it again. A look is kept with the data it was made from and
// is only handed out for the same data, so an edited file (a data folder) gets a new look.
// The meshes are never changed once kept; each scene colours them with its own palette.
class BuildingLooks final : public eng::EngineSystem {
public:
    static BuildingLooks& Get();

    // The look kept for this building placed turned or not; null when none is kept for this data.
    const MeshBatch::Look* Find(const BuildingData& data, bool turned) const;
    void Keep(const BuildingData& data, bool turned, MeshBatch::Look look);

    std::size_t size() const { return looks_.size(); }

private:
    struct Entry {
        BuildingData data;
        MeshBatch::Look look;
    };
    std::map<std::pair<std::string, bool>, Entry> looks_;  // by file and name, and turned
};

}  // namespace content
