#pragma once

#include "app/Options.hpp"
#include "content/start/GameStart.hpp"

namespace app {

// The command line's share of the game's start-up (data folder and files, level, seed, the
// --ads settings, the --events log, sound for a played window).
content::StartSettings StartSettingsFor(const Options& o);

}  // namespace app
