#include "app/ServiceSetup.hpp"

#include <memory>

#include "platform/ads/AdSdk.hpp"
#include "platform/ads/SimulatedAdNetwork.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/loop/Engine.hpp"

namespace app {

void ConfigureServices(const Options& o, eng::Engine& engine) {
    eng::SimulatedAdSettings ads = eng::SimulatedAdSettings::Parse(o.ads);  // checked already
    if (!ads.seed) ads.seed = o.seed * 0x9E3779B97F4A7C15ULL + 1;  // the run's seed, stirred
    // Nobody taps the close button for the bot in a window.
    if (o.autoplay && ads.autoClose < 0.0f) ads.autoClose = 1.0f;
    engine.System<eng::AdSdk>().UseNetwork(std::make_unique<eng::SimulatedAdNetwork>(ads));
    if (!o.events.empty()) engine.System<eng::Analytics>().UseEventLog(o.events);
}

}  // namespace app
