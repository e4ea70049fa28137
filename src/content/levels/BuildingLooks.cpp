/*
 * Stores one merged look per file, name and orientation; an entry whose stored data differs counts
 * as missing until Keep overwrites it.
 */
#include "content/levels/BuildingLooks.hpp"

#include "platform/loop/Engine.hpp"

namespace content {
namespace {

std::pair<std::string, bool> KeyOf(const BuildingData& data, bool turned) {
    return {data.file + "#" + data.name, turned};
}

}  // namespace

BuildingLooks& BuildingLooks::Get() {
    return eng::Engine::Current().System<BuildingLooks>();
}

const MeshBatch::Look* BuildingLooks::Find(const BuildingData& data, bool turned) const {
    auto it = looks_.find(KeyOf(data, turned));
    if (it == looks_.end() || !(it->second.data == data)) return nullptr;
    // Map nodes do not move, so this pointer survives the keeping of other looks.
    return &it->second.look;
}

void BuildingLooks::Keep(const BuildingData& data, bool turned, MeshBatch::Look look) {
    looks_[KeyOf(data, turned)] = Entry{data, std::move(look)};
}

}  // namespace content
