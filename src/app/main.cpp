// Command line: play in a window, run headless, take a screenshot, or let the bot play.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <string>

#include "content/bot/AutoplayRun.hpp"
#include "content/demo/DemoScene.hpp"
#include "content/effects/EffectsScene.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "content/scenes/RoofScene.hpp"
#include "content/scenes/RoundLoop.hpp"
#include "content/sword/HandSword.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/log/Log.hpp"

namespace {

struct Options {
    std::string scene = "roof";
    bool headless = false;
    bool autoplay = false;
    int frames = 0;
    std::string screenshot;
    std::string dataDir;
    int width = eng::Screen::kDefaultWidth;
    int height = eng::Screen::kDefaultHeight;
    bool handSword = false;
};

std::function<void()> SceneBuilder(const std::string& name) {
    if (name == "roof") return [] { content::BuildRoofScene(); };
    if (name == "ragdoll") return [] { content::BuildRagdollTestScene(); };
    if (name == "demo") return [] { content::BuildDemoScene(); };
    if (name == "effects") return [] { content::BuildEffectsScene(); };
    return {};
}

// The bot always rides along headless: with no swipes allowed it only keeps the score.
content::AutoplayOptions BotOptions(const Options& o, bool quitWhenDone) {
    content::AutoplayOptions bot;
    bot.maxSwipes = o.autoplay ? -1 : 0;
    bot.quitWhenDone = quitWhenDone;
    return bot;
}

int RunHeadless(const Options& o, const std::function<void()>& build) {
    const auto started = std::chrono::steady_clock::now();
    eng::HeadlessHost host;
    eng::Ref<content::AutoplayBot> bot;
    host.LoadScene(
        [&] {
            build();
            bot = content::AddAutoplayBot(BotOptions(o, false));
        },
        o.scene);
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

int RunWindow(const Options& o, const std::function<void()>& build) {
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
            build();
            if (o.autoplay) content::AddAutoplayBot(BotOptions(o, true));
            if (o.scene == "roof" && !o.autoplay) content::RoundLoop::Add();
        },
        o.scene);
    const int rc = host.Run();
    if (o.autoplay) std::printf("%s\n", content::CurrentAutoplayStats().ToJson().c_str());
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Rooftop Blade: a one-finger slicing game"};
    Options o;
    app.add_option("--scene", o.scene,
                   "scene to load: roof, ragdoll (keys 1-3, W, H, T, L), demo, effects")
        ->capture_default_str();
    app.add_flag("--headless", o.headless, "run without a window and print a JSON summary");
    app.add_flag("--autoplay", o.autoplay, "let the bot swipe (roof scene)");
    app.add_option("--frames", o.frames, "stop after N frames (0: until the window closes)");
    app.add_option("--screenshot", o.screenshot, "render offscreen, write the last frame as PNG");
    app.add_option("--data-dir", o.dataDir, "folder for saves and logs");
    app.add_option("--width", o.width, "window width")->capture_default_str();
    app.add_option("--height", o.height, "window height")->capture_default_str();
    app.add_flag("--hand-sword", o.handSword,
                 "add the hand-held sword to the main camera (drag to swing it)");
    CLI11_PARSE(app, argc, argv);

    if (!o.dataDir.empty()) eng::DataFolder::Override(o.dataDir);
    eng::Log::OpenFile(eng::DataFolder::Path() / "game.log");

    std::function<void()> build = SceneBuilder(o.scene);
    if (!build) {
        std::fprintf(stderr, "unknown scene '%s'\n", o.scene.c_str());
        return 2;
    }
    if (o.handSword) {
        build = [scene = std::move(build)] {
            scene();
            content::AttachHandSwordToMainCamera();
        };
    }
    if (o.autoplay && o.scene != "roof") {
        std::fprintf(stderr, "--autoplay plays the roof scene\n");
        return 2;
    }
    return o.headless ? RunHeadless(o, build) : RunWindow(o, build);
}
