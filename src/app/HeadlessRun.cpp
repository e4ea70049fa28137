#include "app/HeadlessRun.hpp"

#include <chrono>
#include <cstdio>

#include "app/BotOptions.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "platform/app/HeadlessHost.hpp"

namespace app {

int RunHeadless(const Options& o, const SceneEntry& scene) {
    const auto started = std::chrono::steady_clock::now();
    eng::HeadlessHost host;
    eng::Ref<content::AutoplayBot> bot;
    host.LoadScene(
        [&] {
            scene.build(o);
            bot = content::AddAutoplayBot(BotOptions(o, false));
        },
        scene.name);
    const int frames = o.frames > 0 ? o.frames : (o.autoplay ? 60 * 120 : 600);
    if (o.autoplay) {
        host.RunUntil([&] { return !bot || bot->finished(); }, frames);
    } else {
        host.RunFrames(frames);
    }
    content::AutoplayStats stats = content::CurrentAutoplayStats();
    stats.frames = host.frames();
    stats.sim_seconds = host.engine().clocks().gameTime;
    stats.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s\n", stats.ToJson().c_str());
    return 0;
}

}  // namespace app
