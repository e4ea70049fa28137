#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/Screen.hpp"

namespace app {

// Everything the command line can ask for. A new option is a field here plus one line in
// AddOptions() (and, when a value can be wrong, a check in CheckOptions()), both in Options.cpp.
struct Options {
    std::string scene = "level";
    bool headless = false;
    bool autoplay = false;
    int frames = 0;  // 0: the run's own default (until the window closes)
    std::string screenshot;
    std::string shopTab = "common";  // --scene shop: the tab it opens on
    std::string dataDir;
    int width = eng::Screen::kDefaultWidth;
    int height = eng::Screen::kDefaultHeight;
    bool handSword = false;  // the hand-held sword rides on the main camera too
    std::string ads;         // simulated advert network settings, "fill=0.9,latency=0.5-2,..."
    std::string events;      // event log file; empty: events.jsonl in the data folder
    std::string screen;      // a screen to show for review; empty: the scene as it starts
    // Levels.
    int level = 0;         // 0: the stored "Level"
    int levels = 1;        // levels the bot plays in a row (level scene)
    std::string dataPath;  // read the data files from this folder instead of the built-in ones
    bool checkData = false;
    // Reproducible runs.
    std::uint64_t seed = 1;  // every random source of the game and the simulated adverts
    std::string record;      // write the run's input here, to replay it
    std::string replay;      // play a recorded run again (headless)
    std::vector<std::string> arguments;  // the command line as given, less --record/--replay
    // The app icon, painted and written instead of running the game.
    std::string icon;
    int iconSize = 512;
    bool iconFullBleed = false;  // to the corners, for platforms that round it themselves
    std::string weapon;          // each scene loads with this weapon in use (stored)
};

// The outcome of reading the command line: either options to run with, or a status to exit
// with and the text to print (help, or what was wrong).
struct ParsedCommandLine {
    Options options;
    bool run = false;
    int exitCode = 0;
    std::string output;  // for standard output (help) when exitCode is 0, else standard error
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
