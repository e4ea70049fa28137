#include "app/WindowRun.hpp"

#include <cstdio>

#include "app/BotOptions.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "content/scenes/RoundLoop.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/log/Log.hpp"

namespace app {

int RunWindow(const Options& o, const SceneEntry& scene) {
    eng::WindowOptions w;
    w.width = o.width;
    w.height = o.height;
    w.frames = o.frames;
    w.screenshotPath = o.screenshot;
    w.offscreen = !o.screenshot.empty();
    w.hidden = !o.screenshot.empty();
    if (!o.screenshot.empty() && w.frames <= 0) w.frames = 60;
    eng::WindowHost host(w);
    if (!host.Open()) {
        eng::Log::Error("no window: " + host.error());
        return 1;
    }
    host.LoadScene(
        [&] {
            scene.build(o);
            if (o.autoplay) content::AddAutoplayBot(BotOptions(o, true));
            if (scene.roundLoop && !o.autoplay) content::RoundLoop::Add();
        },
        scene.name);
    const int rc = host.Run();
    if (o.autoplay) std::printf("%s\n", content::CurrentAutoplayStats().ToJson().c_str());
    return rc;
}

}  // namespace app
