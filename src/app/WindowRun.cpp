/*
 * Runs one scene in a window, from opening the host to the exit status and, for the bot, a printed
 * line of JSON. The engine exists only once the host is open, so equipping, recording and the
 * level report come after that and before the scene loads. The build callback borrows this
 * function's locals, which outlive the run. What the bot scored is gathered in the tally and read
 * after the loop ends.
 */
#include "app/WindowRun.hpp"

#include <cstdio>

#include "app/BotOptions.hpp"
#include "app/RoundTally.hpp"
#include "app/RunRecording.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "content/bot/LevelReport.hpp"
#include "content/scenes/RoundLoop.hpp"
#include "platform/app/UrlOpener.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/log/Log.hpp"

namespace app {

int RunWindow(const Options& o, const SceneEntry& scene, const content::StartSettings& start) {
    eng::WindowOptions w;
    w.width = o.width;
    w.height = o.height;
    w.frames = o.frames;
    w.screenshotPath = o.screenshot;
    w.offscreen = !o.screenshot.empty();
    w.hidden = !o.screenshot.empty();
    // A frame count of 0 or less becomes 60 for a screenshot, while an explicit 5 stays 5.
    if (!o.screenshot.empty() && w.frames <= 0) w.frames = 60;
    eng::WindowHost host(w);
    if (!host.Open()) return 1;  // the host has logged why
    content::GameStart::Equip(start, host.engine());
    RoundTally& tally = host.engine().System<RoundTally>();
    // Nothing below reads the recorder; the local keeps it alive until the run is over.
    const std::unique_ptr<eng::InputRecorder> recorder = StartRecording(o, host.engine());
    const bool rounds = RoundsRepeat(o, scene);
    // The bot in a window plays --levels levels of the level scene, then the window closes.
    content::LevelReport* report = nullptr;
    // With repeating rounds the report stays null, and the finish after the run is skipped.
    if (o.autoplay && !rounds) {
        report = &host.engine().System<content::LevelReport>();
        report->quitAfterLevels = o.levels;
    }
    host.LoadScene(
        [&] {
            // A person at the window gets the browser; a screenshot run only records.
            if (o.screenshot.empty()) eng::UrlOpener::SetMode(eng::UrlOpener::Mode::Launch);
            BuildScene(scene, o);
            if (o.autoplay) tally.NewRound(content::AddAutoplayBot(BotOptions(o, !rounds)));
            if (rounds) content::RoundLoop::Add();
        },
        scene.name);
    const int rc = host.Run();
    if (report) report->Finish();
    if (o.autoplay) {
        content::AutoplayStats stats = tally.Total();
        // The tally supplies the score, but frames and game time come from the host, which counts
        // the whole run.
        stats.frames = host.frames();
        stats.sim_seconds = host.engine().clocks().gameTime;
        std::printf("%s\n", stats.ToJson().c_str());
    }
    return rc;
}

}  // namespace app
