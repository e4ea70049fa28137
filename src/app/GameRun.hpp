#pragma once

#include "app/Options.hpp"

namespace app {

// Sets up the data folder and the log, then runs the chosen scene headless or in a window.
// Returns the exit status.
int RunGame(const Options& options);

}  // namespace app
