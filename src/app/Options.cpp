#include "app/Options.hpp"

#include <CLI/CLI.hpp>

#include <sstream>

#include "app/SceneTable.hpp"

namespace app {
namespace {

void AddOptions(CLI::App& cli, Options& o) {
    cli.add_option("--scene", o.scene, "scene to load: " + SceneHelp())->capture_default_str();
    cli.add_flag("--headless", o.headless, "run without a window and print a JSON summary");
    cli.add_flag("--autoplay", o.autoplay, "let the bot play (level and roof scenes)");
    cli.add_option("--frames", o.frames, "stop after N frames (0: until the window closes)");
    cli.add_option("--screenshot", o.screenshot, "render offscreen, write the last frame as PNG");
    cli.add_option("--data-dir", o.dataDir, "folder for saves and logs");
    cli.add_option("--width", o.width, "window width")->capture_default_str();
    cli.add_option("--height", o.height, "window height")->capture_default_str();
    cli.add_option("--level", o.level, "start at level N (stored as the level to play)");
    cli.add_option("--levels", o.levels, "with --autoplay: levels to play in a row")
        ->capture_default_str();
    cli.add_option("--data-path", o.dataPath, "read the data files from this folder");
    cli.add_flag("--check-data", o.checkData, "check every data file and exit with a status");
}

// Values the parser accepts but the game cannot use; empty when all is well.
std::string CheckOptions(const Options& o) {
    if (!FindScene(o.scene)) {
        return "unknown scene '" + o.scene + "'";
    }
    if (o.autoplay && !FindScene(o.scene)->botPlays) {
        return "--autoplay plays the level and roof scenes";
    }
    if (o.level < 0) return "--level must be 1 or more";
    if (o.levels < 1) return "--levels must be 1 or more";
    return {};
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    CLI::App cli{"Rooftop Blade: a one-finger slicing game"};
    AddOptions(cli, result.options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version end here too, with status 0 and their text.
        std::ostringstream out;
        std::ostringstream err;
        result.exitCode = cli.exit(e, out, err);
        result.output = out.str() + err.str();
        return result;
    }
    if (std::string problem = CheckOptions(result.options); !problem.empty()) {
        result.exitCode = 2;
        result.output = problem + "\n";
        return result;
    }
    result.run = true;
    return result;
}

}  // namespace app
