#include "app/SceneTable.hpp"

#include "content/demo/DemoScene.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "content/scenes/RoofScene.hpp"
#include "content/shop/ShopScene.hpp"
#include "content/weapons/WeaponGallery.hpp"

namespace app {

const std::vector<SceneEntry>& Scenes() {
    static const std::vector<SceneEntry> scenes = {
        {"roof", "the playable roof (default)", [](const Options&) { content::BuildRoofScene(); },
         true, true},
        {"ragdoll", "the ragdoll test roof (keys 1-3, W, H, T, L)",
         [](const Options&) { content::BuildRagdollTestScene(); }, false, false},
        {"demo", "the renderer and interface demo",
         [](const Options&) { content::BuildDemoScene(); }, false, false},
        {"shop", "the shop window on its own (P adds coins)",
         [](const Options&) { content::BuildShopScene(); }, false, false},
        {"weapons", "the 27 weapon models side by side",
         [](const Options&) { content::BuildWeaponGallery(); }, false, false},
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
