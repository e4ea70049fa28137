#include "app/GameRun.hpp"

#include "app/HeadlessRun.hpp"
#include "app/SceneTable.hpp"
#include "app/WindowRun.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/log/Log.hpp"

namespace app {

int RunGame(const Options& o) {
    if (!o.dataDir.empty()) eng::DataFolder::Override(o.dataDir);
    eng::Log::OpenFile(eng::DataFolder::Path() / "game.log");
    const SceneEntry& scene = *FindScene(o.scene);  // checked while parsing
    return o.headless ? RunHeadless(o, scene) : RunWindow(o, scene);
}

}  // namespace app
