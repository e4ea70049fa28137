#include "app/HeadlessRun.hpp"

#include <chrono>
#include <cstdio>

#include "app/BotOptions.hpp"
#include "app/RoundTally.hpp"
#include "app/ServiceSetup.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "content/scenes/LevelFlow.hpp"
#include "content/scenes/RoundLoop.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"

namespace app {
namespace {

constexpr int kOneRoundFrameLimit = 60 * 120;
constexpr int kDefaultFrames = 600;

}  // namespace

int RunHeadless(const Options& o, const SceneEntry& scene) {
    const auto started = std::chrono::steady_clock::now();
    eng::HeadlessHost host;
    ConfigureServices(o, host.engine());
    RoundTally& tally = host.engine().System<RoundTally>();
    const bool rounds = RoundsRepeat(o, scene);
    eng::Ref<content::AutoplayBot> bot;
    host.LoadScene(
        [&] {
            BuildScene(scene, o);
            bot = content::AddAutoplayBot(BotOptions(o, false));
            tally.NewRound(bot);
            if (rounds) content::RoundLoop::Add();
        },
        scene.name);
    if (o.autoplay && !rounds) {
        // One round: until the bot is done, or --frames. In the level scene a won level goes
        // on to the next, as a player's tap would, until --levels have been played.
        const int limit = o.frames > 0 ? o.frames : kOneRoundFrameLimit * o.levels;
        for (int played = 1;; ++played) {
            host.RunUntil([&] { return !bot || bot->finished(); }, limit - host.frames());
            eng::Ref<content::LevelFlow> flow = eng::FindObjectOfType<content::LevelFlow>();
            if (played >= o.levels || !flow ||
                flow->durum() != content::LevelFlow::Durum::Kazandi || host.frames() >= limit) {
                break;
            }
            // The tap counts once the win has shown for a moment; the reload ends the scene.
            host.RunUntil(
                [&] {
                    if (content::LevelFlow* f = flow.get()) f->Dokun();
                    return !flow;
                },
                kDefaultFrames);
        }
    } else {
        host.RunFrames(o.frames > 0 ? o.frames : kDefaultFrames);
    }
    content::AutoplayStats stats = tally.Total();
    stats.frames = host.frames();
    stats.sim_seconds = host.engine().clocks().gameTime;
    stats.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s\n", stats.ToJson().c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace app
