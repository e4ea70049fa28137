#pragma once

#include "app/Options.hpp"

namespace eng {
class Engine;
}

namespace app {

// The advert network (simulated, with the --ads settings) and the analytics event log (--events)
// of a run, set on the engine before its first scene loads.
void ConfigureServices(const Options& o, eng::Engine& engine);

}  // namespace app
