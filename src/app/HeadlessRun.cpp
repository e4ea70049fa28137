#include "app/HeadlessRun.hpp"

#include <chrono>
#include <cstdio>

#include "app/BotOptions.hpp"
#include "app/RoundTally.hpp"
#include "app/ServiceSetup.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "content/scenes/RoundLoop.hpp"
#include "platform/app/HeadlessHost.hpp"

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
        // One round: until the bot is done, or --frames.
        const int limit = o.frames > 0 ? o.frames : kOneRoundFrameLimit;
        host.RunUntil([&] { return !bot || bot->finished(); }, limit);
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
