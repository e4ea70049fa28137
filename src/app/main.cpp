// Command line: play in a window, run headless, take a screenshot, or let the bot play.
// Options live in Options.cpp, scenes in SceneTable.cpp, the two kinds of run in HeadlessRun.cpp
// and WindowRun.cpp.
#include <cstdio>

#include "app/GameRun.hpp"
#include "app/Options.hpp"
#include "content/icon/AppIcon.hpp"

int main(int argc, char** argv) {
    const app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.run) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    if (const app::Options& o = parsed.options; !o.icon.empty()) {
        return content::AppIcon::Write(o.icon, o.iconSize, o.iconFullBleed) ? 0 : 1;
    }
    return app::RunGame(parsed.options);
}
