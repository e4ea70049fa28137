/*
 * Turns argv into options to run with, or into an exit status and a text. ParseCommandLine binds
 * the fields through AddOptions and parses; for a replay it parses a second time, from the
 * arguments stored in the recording. CheckOptions then judges whichever options came out last, so
 * a recorded run meets the same checks as a typed one. Parser errors and std::runtime_error become
 * a result whose run flag stays false.
 */
#include "app/Options.hpp"

#include <CLI/CLI.hpp>

#include <sstream>
#include <stdexcept>

#include "app/SceneTable.hpp"
#include "content/icon/AppIcon.hpp"
#include "content/screens/ScreenPreview.hpp"
#include "content/weapons/WeaponInUse.hpp"
#include "platform/ads/SimulatedAdSettings.hpp"
#include "platform/input/InputRecording.hpp"
#include "ui/TumSilahlar.hpp"

namespace app {
namespace {

// Binds each option to a field of o by reference, so o has to outlive the parse. Whatever o holds
// beforehand is the default, and capture_default_str copies it into the help at this point. A
// replay calls this twice, each time with a new CLI::App.
void AddOptions(CLI::App& cli, Options& o) {
    cli.add_option("--scene", o.scene, "scene to load: " + SceneHelp())->capture_default_str();
    cli.add_flag("--headless", o.headless, "run without a window and print a JSON summary");
    cli.add_flag("--autoplay", o.autoplay, "let the bot play (" + BotSceneNames() + ")");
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
    cli.add_flag("--hand-sword", o.handSword,
                 "add the hand-held sword to the main camera (drag to swing it)");
    cli.add_option("--ads", o.ads,
                   "simulated advert network: fill, latency (s or min-max), fail-load, "
                   "fail-show, length, skip, refresh, auto-close, seed; e.g. "
                   "fill=0.9,latency=0.5-2,fail-load=0.1");
    cli.add_option("--events", o.events,
                   "analytics event log (default: events.jsonl in the "
                   "data folder)");
    // IsMember refuses other values during the parse, so a wrong tab ends as a ParseError and
    // never reaches CheckOptions.
    cli.add_option("--shop-tab", o.shopTab, "the tab --scene shop opens on: common, rare, epic")
        ->check(CLI::IsMember({"common", "rare", "epic"}));
    cli.add_option("--seed", o.seed, "seed of every random source (same seed, same run)")
        ->capture_default_str();
    cli.add_option("--record", o.record, "write every input of the run to FILE, to replay it");
    cli.add_option("--replay", o.replay, "play the run recorded in FILE again (headless)");
    cli.add_option("--screen", o.screen,
                   "show one screen for review (with --screenshot): start, win, lose, shop, "
                   "rateus, privacy");
    cli.add_option("--icon", o.icon, "paint the app icon to this PNG file and exit");
    cli.add_option("--size", o.iconSize, "with --icon: its width and height in pixels")
        ->capture_default_str();
    cli.add_flag("--full-bleed", o.iconFullBleed,
                 "with --icon: square to the corners, the picture inside the middle circle");
    cli.add_option("--weapon", o.weapon,
                   "every scene loads with this weapon owned and in use (stored, as the shop "
                   "would), e.g. Naginata");
}

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;

// Both bounds are allowed: 64 and 16384 give an empty string, while 63 gives a message that starts
// with the option's name.
std::string CheckWindowSide(const char* name, int value) {
    if (value >= kMinWindowSide && value <= kMaxWindowSide) return {};
    return std::string(name) + " must be between " + std::to_string(kMinWindowSide) + " and " +
           std::to_string(kMaxWindowSide) + " pixels, not " + std::to_string(value);
}

// Values the parser accepts but the game cannot use; empty when all is well.
std::string CheckOptions(const Options& o) {
    // The first problem found is the one reported. The scene comes first because the --autoplay
    // check reads scene->botPlays, and RunGame later dereferences the same lookup without testing
    // it.
    const SceneEntry* scene = FindScene(o.scene);
    if (!scene) return "unknown scene '" + o.scene + "'; the scenes are: " + SceneNames();
    if (!o.screen.empty() && !content::ScreenPreview::IsName(o.screen)) {
        return "unknown screen '" + o.screen +
               "'; the screens are: start, win, lose, shop, "
               "rateus, privacy";
    }
    if (o.autoplay && !scene->botPlays) return "--autoplay plays these scenes: " + BotSceneNames();
    if (o.frames < 0) {
        return "--frames must be 0 (no limit) or more, not " + std::to_string(o.frames);
    }
    // Both messages are built before the loop starts; when both sides are out of range, the width
    // is the one reported.
    for (std::string problem :
         {CheckWindowSide("--width", o.width), CheckWindowSide("--height", o.height)}) {
        if (!problem.empty()) return problem;
    }
    // Parsed only to see whether it throws. std::invalid_argument is not a std::runtime_error, so
    // the handlers in ParseCommandLine would let it through; it has to become text here.
    try {
        (void)eng::SimulatedAdSettings::Parse(o.ads);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    if (!o.record.empty() && !o.replay.empty()) return "--record and --replay do not go together";
    if (o.level < 0) return "--level must be 1 or more";
    if (o.levels < 1) return "--levels must be 1 or more";
    if (o.iconSize < content::AppIcon::kMinSize || o.iconSize > content::AppIcon::kMaxSize) {
        return "--size must be between " + std::to_string(content::AppIcon::kMinSize) + " and " +
               std::to_string(content::AppIcon::kMaxSize) + " pixels, not " +
               std::to_string(o.iconSize);
    }
    if (!o.weapon.empty() && !game::SilahBul(o.weapon)) {
        return "unknown weapon '" + o.weapon +
               "'; the weapons are: " + content::WeaponInUse::Names();
    }
    return {};
}

}  // namespace

namespace {

// The arguments without the recording options, as a recording stores them.
std::vector<std::string> PlainArguments(int argc, const char* const* argv) {
    // The program name at index 0 is left out. For example, "--seed 5 --record run.rec --autoplay"
    // is kept as "--seed 5 --autoplay".
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // In this form the value is the next argument, so the extra ++i drops it along with the
        // option.
        if (a == "--record" || a == "--replay") {
            ++i;
            continue;
        }
        // The joined form carries its value with it, so skipping one argument is enough. rfind
        // with position 0 matches at the start of the argument only.
        if (a.rfind("--record=", 0) == 0 || a.rfind("--replay=", 0) == 0) continue;
        args.push_back(a);
    }
    return args;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    CLI::App cli{"Rooftop Blade: a one-finger slicing game"};
    AddOptions(cli, result.options);
    try {
        cli.parse(argc, argv);
        result.options.arguments = PlainArguments(argc, argv);
        if (!result.options.replay.empty()) {
            // A replay runs with the recorded options and seed, headless.
            const std::string replay = result.options.replay;
            // Where the replay keeps its files is the replaying command's own business.
            const Options here = result.options;
            // Loading and the second parse stay inside the try, so a std::runtime_error from Load
            // or a parse error in the recorded arguments also ends in a result with status 2.
            const eng::InputRecording recording = eng::InputRecording::Load(replay);
            // The parser takes element 0 for the program name, so argv[0] goes in front. The other
            // pointers lead into recording.arguments, which must not change until the parse is
            // done.
            std::vector<const char*> again{argv[0]};
            for (const std::string& a : recording.arguments)
                again.push_back(a.c_str());
            // Back to the defaults before the second parse, so that options typed beside --replay
            // do not mix with the recorded ones. Those that should survive are in the copies taken
            // above.
            result.options = Options{};
            CLI::App recorded{"replay"};
            AddOptions(recorded, result.options);
            recorded.parse(static_cast<int>(again.size()), again.data());
            // These assignments must follow the parse, which could otherwise overwrite them. A run
            // recorded with --data-dir A and replayed with --data-dir B ends up with B; replayed
            // without the option, it has an empty dataDir, not A.
            result.options.arguments = recording.arguments;
            result.options.seed = recording.seed;
            result.options.replay = replay;
            result.options.headless = true;
            result.options.dataDir = here.dataDir;
            result.options.events = here.events;
            result.options.screenshot.clear();
        }
    } catch (const CLI::ParseError& e) {
        // CLI::ParseError derives from std::runtime_error, so this handler has to stand first;
        // below the other one, a request for help would end with status 2. The streams collect
        // what cli.exit would print, and the caller gets it in output.
        std::ostringstream out;
        std::ostringstream err;
        // Every refused command line ends with the same status; help and version with 0.
        result.exitCode = cli.exit(e, out, err) == 0 ? 0 : 2;
        result.output = out.str() + err.str();
        return result;
    } catch (const std::runtime_error& e) {
        result.exitCode = 2;
        result.output = std::string(e.what()) + "\n";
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
