#pragma once

#include "app/Options.hpp"
#include "app/SceneTable.hpp"
#include "content/start/GameStart.hpp"

namespace app {

// A run without a window: the scene for --frames frames (or until the bot is done with
// --autoplay), then one JSON line of statistics on standard output. Returns the exit status.
int RunHeadless(const Options& options, const SceneEntry& scene,
                const content::StartSettings& start);

}  // namespace app
