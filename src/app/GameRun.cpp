#include "app/GameRun.hpp"

#include <cstdio>

#include "app/HeadlessRun.hpp"
#include "app/SceneTable.hpp"
#include "app/ServiceSetup.hpp"
#include "app/WindowRun.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/log/Log.hpp"

namespace app {

int RunGame(const Options& o) {
    if (!o.dataDir.empty()) eng::DataFolder::Override(o.dataDir);
    const std::filesystem::path folder = eng::DataFolder::Path();
    if (std::string problem = eng::DataFolder::WriteProblem(folder); !problem.empty()) {
        // Play goes on: the store keeps settings in memory and the log stays on standard error.
        eng::Log::Warning("data folder " + folder.string() + ": " + problem +
                          "; saves and the log file will not be kept this session");
    } else {
        eng::Log::OpenFile(folder / "game.log");
    }
    if (!CheckAdConfiguration()) return 1;
    const SceneEntry& scene = *FindScene(o.scene);  // checked while parsing
    return o.headless ? RunHeadless(o, scene) : RunWindow(o, scene);
}

}  // namespace app
