#include "app/HeadlessRun.hpp"

#include <chrono>
#include <cstdio>

#include "app/BotOptions.hpp"
#include "app/RoundTally.hpp"
#include "app/RunRecording.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "content/bot/LevelReport.hpp"
#include "content/scenes/RoundLoop.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/time/WallClock.hpp"

namespace app {
namespace {

constexpr int kOneRoundFrameLimit = 60 * 120;
constexpr int kDefaultFrames = 600;

// Outside the level scene one round is one bot's game; inside it the bot goes level to level.
bool InLevelScene() {
    return static_cast<bool>(game::LevelGosterge::lg);
}

}  // namespace

int RunHeadless(const Options& o, const SceneEntry& scene, const content::StartSettings& start) {
    const auto started = std::chrono::steady_clock::now();
    eng::HeadlessHost host;
    // A fixed calendar: the advert cool-down then depends on the run, not on the machine.
    eng::WallClock::Simulate(eng::WallClock::TimePoint{} + std::chrono::hours(24 * 365 * 56));
    content::GameStart::Equip(start, host.engine());
    const std::unique_ptr<eng::ReplayInput> replay = StartReplay(o, host);
    const std::unique_ptr<eng::InputRecorder> recorder = StartRecording(o, host.engine());
    content::LevelReport* report =
        o.autoplay || replay ? &host.engine().System<content::LevelReport>() : nullptr;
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
    if (replay) {
        // The recorded run again, frame for frame.
        const std::int64_t end = replay->recording().endFrame;
        host.RunFrames(static_cast<int>(end > 0 ? end : replay->recording().frames.size()));
    } else if (o.autoplay && !rounds) {
        // Until --levels are won (or one level is lost again and again), or --frames.
        const int limit = o.frames > 0 ? o.frames : kOneRoundFrameLimit * o.levels;
        auto levelsDone = [&] { return report && report->Done(o.levels); };
        host.RunUntil(
            [&] {
                const bool botDone = !InLevelScene() && (!bot || bot->finished());
                if (report->stuck() || levelsDone() || botDone) return true;
                return false;
            },
            limit);
    } else {
        host.RunFrames(o.frames > 0 ? o.frames : kDefaultFrames);
    }
    content::AutoplayStats stats = tally.Total();
    stats.frames = host.frames();
    stats.sim_seconds = host.engine().clocks().gameTime;
    stats.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!report) {
        std::printf("%s\n", stats.ToJson().c_str());
        std::fflush(stdout);
        return 0;
    }
    report->Finish();
    // The last line: the run's totals and the level summary together.
    std::string line = stats.ToJson();
    const std::string summary = report->Summary(stats.wall_seconds);
    line.pop_back();
    line.push_back(',');
    line.append(summary, 1, std::string::npos);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (report->stuck()) {
        std::fprintf(stderr, "the game is stuck:\n%s", report->StateDump().c_str());
        return 3;
    }
    return 0;
}

}  // namespace app
