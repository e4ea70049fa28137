// Command line: play in a window, run headless, take a screenshot, or let the bot play.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <string>

#include "content/demo/DemoScene.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "platform/app/DataFolder.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/app/WindowHost.hpp"
#include "platform/log/Log.hpp"

namespace {

struct Options {
    std::string scene = "demo";
    bool headless = false;
    int frames = 0;
    std::string screenshot;
    std::string dataDir;
    int width = eng::Screen::kDefaultWidth;
    int height = eng::Screen::kDefaultHeight;
};

std::function<void()> SceneBuilder(const std::string& name) {
    if (name == "demo") return [] { content::BuildDemoScene(); };
    if (name == "ragdoll") return [] { content::BuildRagdollTestScene(); };
    return {};
}

int RunHeadless(const Options& o, const std::function<void()>& build) {
    eng::HeadlessHost host;
    auto started = std::chrono::steady_clock::now();
    host.LoadScene(build, o.scene);
    host.RunFrames(o.frames > 0 ? o.frames : 600);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("{\"frames\":%lld,\"sim_seconds\":%.3f,\"wall_seconds\":%.3f,\"state\":\"%s\"}\n",
                static_cast<long long>(host.frames()), host.engine().clocks().unscaledTime, wall,
                "playing");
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
    host.LoadScene(build, o.scene);
    return host.Run();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Rooftop Blade: a one-finger slicing game"};
    Options o;
    app.add_option("--scene", o.scene, "scene to load: demo, ragdoll")->capture_default_str();
    app.add_flag("--headless", o.headless, "run without a window and print a JSON summary");
    app.add_option("--frames", o.frames, "stop after N frames (0: until the window closes)");
    app.add_option("--screenshot", o.screenshot, "render offscreen, write the last frame as PNG");
    app.add_option("--data-dir", o.dataDir, "folder for saves and logs");
    app.add_option("--width", o.width, "window width")->capture_default_str();
    app.add_option("--height", o.height, "window height")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    if (!o.dataDir.empty()) eng::DataFolder::Override(o.dataDir);
    eng::Log::OpenFile(eng::DataFolder::Path() / "game.log");

    std::function<void()> build = SceneBuilder(o.scene);
    if (!build) {
        std::fprintf(stderr, "unknown scene '%s'\n", o.scene.c_str());
        return 2;
    }
    return o.headless ? RunHeadless(o, build) : RunWindow(o, build);
}
