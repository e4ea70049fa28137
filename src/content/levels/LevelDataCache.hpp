#pragma once

#include <optional>

#include "content/levels/LevelData.hpp"
#include "platform/loop/EngineSystem.hpp"

namespace content {

// The level data, read and checked once per engine: the compiled-in files cannot change while
// the game runs (the game checks them all at start), so every level load after the first reuses
// what it read. With a data folder in use (--data-path) the files are read on every load, so a
// designer's edits show at the next reload.
class LevelDataCache final : public eng::EngineSystem {
public:
    // What LoadLevelData gives, or its eng::DataError (a failed read is not kept). Valid until
    // the next call.
    static const LevelSetupData& Get();

private:
    std::optional<LevelSetupData> data_;
    bool embedded_ = false;  // data_ came from the compiled-in files
};

}  // namespace content
