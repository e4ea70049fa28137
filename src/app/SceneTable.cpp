#include "app/SceneTable.hpp"

#include "content/demo/DemoScene.hpp"
#include "content/scenes/LevelScene.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "content/scenes/RandomLevelScene.hpp"
#include "content/scenes/RoofScene.hpp"

namespace app {

const std::vector<SceneEntry>& Scenes() {
    static const std::vector<SceneEntry> scenes = {
        {"level", "the game: the stored level, or --level N (default)",
         [](const Options&) { content::BuildLevelScene(); }, true, false},
        {"random-level", "a randomly generated row of buildings",
         [](const Options&) { content::BuildRandomLevelScene(); }, false, false},
        {"roof", "the playable roof", [](const Options&) { content::BuildRoofScene(); },
         true, true},
        {"ragdoll", "the ragdoll test roof (keys 1-3, W, H, T, L)",
         [](const Options&) { content::BuildRagdollTestScene(); }, false, false},
        {"demo", "the renderer and interface demo",
         [](const Options&) { content::BuildDemoScene(); }, false, false},
    };
    return scenes;
}

const SceneEntry* FindScene(const std::string& name) {
    for (const SceneEntry& scene : Scenes()) {
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

std::string SceneNames() {
    std::string names;
    for (const SceneEntry& scene : Scenes()) {
        if (!names.empty()) names += ", ";
        names += scene.name;
    }
    return names;
}

std::string SceneHelp() {
    std::string help;
    for (const SceneEntry& scene : Scenes()) {
        if (!help.empty()) help += "; ";
        help += scene.name + ": " + scene.help;
    }
    return help;
}

}  // namespace app
