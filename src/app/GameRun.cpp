/*
 * Either checks the data files or plays a scene: the check returns before Prepare is called, and a
 * failed Prepare ends the run with status 1 before the scene is looked up.
 */
#include "app/GameRun.hpp"

#include <cstdio>

#include "app/HeadlessRun.hpp"
#include "app/SceneTable.hpp"
#include "app/StartSetup.hpp"
#include "app/WindowRun.hpp"

namespace app {

int RunGame(const Options& o) {
    const content::StartSettings start = StartSettingsFor(o);
    if (o.checkData) {
        const bool sound = content::GameStart::CheckData(start).empty();
        if (sound) std::printf("data: every file is valid\n");
        return sound ? 0 : 1;
    }
    if (!content::GameStart::Prepare(start)) return 1;
    const SceneEntry& scene = *FindScene(o.scene);  // checked while parsing
    return o.headless ? RunHeadless(o, scene, start) : RunWindow(o, scene, start);
}

}  // namespace app
