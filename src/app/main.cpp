#include <CLI/CLI.hpp>

#include "platform/app/HeadlessHost.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Rooftop Blade"};
    int frames = 60;
    app.add_option("--frames", frames, "frames to run headless");
    CLI11_PARSE(app, argc, argv);
    eng::HeadlessHost host;
    host.RunFrames(frames);
    return 0;
}
