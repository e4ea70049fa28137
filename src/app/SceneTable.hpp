#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Options.hpp"

namespace app {

// One scene the command line can load. A new scene is one entry in SceneTable.cpp.
struct SceneEntry {
    std::string name;
    std::string help;                           // one line for --help
    std::function<void(const Options&)> build;  // called inside the engine's scene load
    bool botPlays = false;                      // --autoplay allowed
    bool roundLoop = false;                     // a window run restarts the round when it ends
};

const std::vector<SceneEntry>& Scenes();
const SceneEntry* FindScene(const std::string& name);  // null when there is none by that name
std::string SceneNames();                              // "roof, ragdoll, demo"
std::string BotSceneNames();                           // the scenes --autoplay plays
std::string SceneHelp();                               // names with their help lines
// The entry's scene plus what the options add to any scene (the hand-held sword).
void BuildScene(const SceneEntry& scene, const Options& options);

}  // namespace app
