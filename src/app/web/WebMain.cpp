// The game in a browser tab: the page mounts the persistent store and sizes the canvas, then
// this builds the same scene the desktop plays and hands the loop to the browser.
#include <cstdio>
#include <string>

#include "content/bot/AutoplayRun.hpp"
#include "content/bot/AutoplayStats.hpp"
#include "content/scenes/RoofScene.hpp"
#include "content/scenes/RoundLoop.hpp"
#include "platform/log/Log.hpp"
#include "platform/web/BrowserHost.hpp"
#include "platform/web/PageBridge.hpp"

namespace {

constexpr int kStatusEveryFrames = 10;

}  // namespace

int main() {
    eng::WindowOptions options;
    options.title = "Rooftop Blade";
    options.resizable = true;
    eng::BrowserHost host(options);
    if (!host.Open()) {
        std::fprintf(stderr, "the game could not start: %s\n", host.error().c_str());
        return 1;
    }
    host.LoadScene(
        [] {
            content::BuildRoofScene();
            content::RoundLoop::Add();
            // The bot only keeps the score here: the player does the swiping.
            content::AutoplayOptions score;
            score.maxSwipes = 0;
            content::AddAutoplayBot(score);
        },
        "roof");
    long frames = 0;
    host.Run([&frames] {
        ++frames;
        if (frames == 1) eng::PageBridge::FirstFrameShown();
        if (frames % kStatusEveryFrames != 1) return;
        content::AutoplayStats stats = content::CurrentAutoplayStats();
        stats.frames = frames;
        eng::PageBridge::Publish(stats.ToJson());
    });
}
