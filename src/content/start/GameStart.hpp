#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdSettings.hpp"
#include "platform/analytics/AnalyticsSink.hpp"

namespace eng {
class Engine;
}

namespace content {

// What a run of the game starts from: the command line's choices on the desktop, the page's in
// the browser.
struct StartSettings {
    std::filesystem::path dataFolder;  // saves and the event log; empty: the platform's own
    bool logFile = true;               // the engine log also goes to game.log in that folder
    std::filesystem::path dataFiles;   // the data files from this folder; empty: the built-in
    int level = 0;                     // > 0: stored as "Level" before the first scene
    std::uint64_t seed = 1;            // every random source, the simulated adverts' too
    eng::SimulatedAdSettings ads;
    bool closeAdvertsItself = false;  // nobody taps an advert's close button (the bot)
    // The analytics events' sink; empty: the event log in the data folder.
    std::function<std::unique_ptr<eng::AnalyticsSink>()> events;
    bool sound = true;
};

// The one start-up of the game, for the desktop (window or headless) and the browser alike:
// Prepare() before any host exists, Equip() on the host's engine before its first scene.
class GameStart {
public:
    // The data folder (a warning when nothing can be kept in it; play goes on from memory),
    // the log file, then every data file and the advert configuration checked. Each problem
    // is printed on standard error as it is returned; none: the data are sound.
    static std::vector<std::string> CheckData(const StartSettings& settings);
    // CheckData(), then the seed and the stored level. False when the game cannot start.
    static bool Prepare(const StartSettings& settings);
    // The advert network, the analytics sink and the game's sounds.
    static void Equip(const StartSettings& settings, eng::Engine& engine);
};

}  // namespace content
