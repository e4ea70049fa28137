#include "app/HeadlessRun.hpp"

#include <chrono>
#include <cstdio>

#include "app/BotOptions.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "content/scenes/LevelFlow.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"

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
    const int frames = o.frames > 0 ? o.frames : (o.autoplay ? 60 * 120 * o.levels : 600);
    content::AutoplayStats total;
    if (o.autoplay) {
        // Level after level: a won level goes on to the next one, as a player's tap would.
        for (int played = 1;; ++played) {
            host.RunUntil([&] { return !bot || bot->finished(); }, frames - host.frames());
            const content::AutoplayStats s = content::CurrentAutoplayStats();
            total.enemies_killed += s.enemies_killed;
            total.cuts += s.cuts;
            total.swipes += s.swipes;
            total.level = s.level;
            total.state = s.state;
            eng::Ref<content::LevelFlow> flow = eng::FindObjectOfType<content::LevelFlow>();
            if (played >= o.levels || s.state != "won" || !flow || host.frames() >= frames) break;
            // The tap counts once the win has shown for a moment; the reload ends the old scene.
            host.RunUntil(
                [&] {
                    if (content::LevelFlow* f = flow.get()) f->Dokun();
                    return !flow;
                },
                600);
        }
    } else {
        host.RunFrames(frames);
        total = content::CurrentAutoplayStats();
    }
    total.frames = host.frames();
    total.sim_seconds = host.engine().clocks().gameTime;
    total.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s\n", total.ToJson().c_str());
    return 0;
}

}  // namespace app
