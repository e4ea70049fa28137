#pragma once

#include "app/Options.hpp"
#include "app/SceneTable.hpp"
#include "content/start/GameStart.hpp"

namespace app {

// A run in a window (offscreen and hidden when a screenshot is asked for). Returns the exit
// status.
int RunWindow(const Options& options, const SceneEntry& scene, const content::StartSettings& start);

}  // namespace app
