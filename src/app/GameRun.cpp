#include "app/GameRun.hpp"

#include <cstdio>

#include "app/HeadlessRun.hpp"
#include "app/SceneTable.hpp"
#include "app/WindowRun.hpp"
#include "content/levels/LevelData.hpp"
#include "core/Anahtarlar.hpp"
#include "platform/data/DataFiles.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/storage/StoredSettings.hpp"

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
    // Data files: from a folder when asked, checked before any scene is built.
    if (!o.dataPath.empty()) eng::DataFiles::UseFolder(o.dataPath);
    const std::vector<std::string> problems = content::CheckAllData();
    for (const std::string& p : problems)
        std::fprintf(stderr, "data: %s\n", p.c_str());
    if (o.checkData) {
        if (problems.empty()) std::printf("data: every file is valid\n");
        return problems.empty() ? 0 : 1;
    }
    if (!problems.empty()) return 1;

    // One seed for every random source: the same seed and inputs give the same run.
    eng::Random::Shared().Seed(o.seed);
    if (o.level > 0) eng::StoredSettings::Instance().SetInt(game::Anahtarlar::Level, o.level);
    const SceneEntry& scene = *FindScene(o.scene);  // checked while parsing
    return o.headless ? RunHeadless(o, scene) : RunWindow(o, scene);
}

}  // namespace app
