#include "content/start/GameStart.hpp"

#include <algorithm>
#include <cstdio>

#include "content/levels/LevelData.hpp"
#include "content/sound/GameSounds.hpp"
#include "core/Anahtarlar.hpp"
#include "platform/ads/AdConfig.hpp"
#include "platform/ads/AdSdk.hpp"
#include "platform/ads/SimulatedAdNetwork.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/data/DataError.hpp"
#include "platform/data/DataFiles.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/math/Random.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace content {

std::vector<std::string> GameStart::CheckData(const StartSettings& s) {
    if (!s.dataFolder.empty()) eng::DataFolder::Override(s.dataFolder);
    const std::filesystem::path folder = eng::DataFolder::Path();
    if (std::string problem = eng::DataFolder::WriteProblem(folder); !problem.empty()) {
        // Play goes on: the store keeps settings in memory and the log stays on standard error.
        eng::Log::Warning("data folder " + folder.string() + ": " + problem +
                          "; saves and the log file will not be kept this session");
    } else if (s.logFile) {
        eng::Log::OpenFile(folder / "game.log");
    }
    if (!s.dataFiles.empty()) eng::DataFiles::UseFolder(s.dataFiles);
    std::vector<std::string> problems = CheckAllData();
    // The check reads the files there are; an advert configuration missing altogether is a
    // problem too.
    try {
        (void)eng::AdConfig::Load();
    } catch (const eng::DataError& e) {
        if (std::find(problems.begin(), problems.end(), e.what()) == problems.end()) {
            problems.emplace_back(e.what());
        }
    }
    for (const std::string& p : problems)
        std::fprintf(stderr, "data: %s\n", p.c_str());
    return problems;
}

bool GameStart::Prepare(const StartSettings& s) {
    if (!CheckData(s).empty()) return false;
    // One seed for every random source: the same seed and inputs give the same run.
    eng::Random::Shared().Seed(s.seed);
    if (s.level > 0) eng::StoredSettings::Instance().SetInt(game::Anahtarlar::Level, s.level);
    return true;
}

void GameStart::Equip(const StartSettings& s, eng::Engine& engine) {
    eng::SimulatedAdSettings ads = s.ads;
    if (!ads.seed) ads.seed = s.seed * 0x9E3779B97F4A7C15ULL + 1;  // the run's seed, stirred
    if (s.closeAdvertsItself && ads.autoClose < 0.0f) ads.autoClose = 1.0f;
    engine.System<eng::AdSdk>().UseNetwork(std::make_unique<eng::SimulatedAdNetwork>(ads));
    if (s.events) engine.System<eng::Analytics>().UseSink(s.events());
    if (s.sound) {
        eng::AudioSystem& audio = engine.System<eng::AudioSystem>();
        if (audio.OpenDevice()) RegisterGameSounds(audio);
    }
}

}  // namespace content
