#include "app/StartSetup.hpp"

#include <memory>

#include "platform/analytics/EventLogSink.hpp"

namespace app {

content::StartSettings StartSettingsFor(const Options& o) {
    content::StartSettings s;
    s.dataFolder = o.dataDir;
    s.dataFiles = o.dataPath;
    s.level = o.level;
    s.seed = o.seed;
    s.ads = eng::SimulatedAdSettings::Parse(o.ads);  // checked already
    // Nobody taps the close button for the bot in a window.
    s.closeAdvertsItself = o.autoplay;
    if (!o.events.empty()) {
        s.events = [path = o.events] { return std::make_unique<eng::EventLogSink>(path); };
    }
    // A screenshot run is for the picture, a headless one has no one to hear; a played window
    // is heard.
    s.sound = !o.headless && o.screenshot.empty();
    return s;
}

}  // namespace app
