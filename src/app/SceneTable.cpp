/*
 * Holds the scenes that can be named on the command line and builds the chosen one. The lookup and
 * the text helpers all walk the same list, so a new entry appears in the help, the error messages
 * and the lookup together. BuildScene runs the entry's builder with the parsed options, then
 * applies the weapon and the hand-held sword on top.
 */
#include "app/SceneTable.hpp"

#include "content/demo/DemoScene.hpp"
#include "content/effects/EffectsScene.hpp"
#include "content/scenes/LevelScene.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "content/scenes/RandomLevelScene.hpp"
#include "content/scenes/RoofScene.hpp"
#include "content/scenes/StagesScene.hpp"
#include "content/screens/ScreenPreview.hpp"
#include "content/services/AdvertShowcase.hpp"
#include "content/shop/ShopScene.hpp"
#include "content/sword/HandSword.hpp"
#include "content/weapons/WeaponGallery.hpp"
#include "content/weapons/WeaponInUse.hpp"
#include "ui/TumSilahlar.hpp"

namespace app {

const std::vector<SceneEntry>& Scenes() {
    // Built on the first call and kept until the program ends. Nothing can add to the const
    // vector, so the pointers FindScene gives out stay valid.
    static const std::vector<SceneEntry> scenes = {
        {"level", "the game: the stored level, or --level N (default)",
         [](const Options&) { content::BuildLevelScene(); }, true, false},
        {"random-level", "a randomly generated row of buildings",
         [](const Options&) { content::BuildRandomLevelScene(); }, false, false},
        {"roof", "the playable roof", [](const Options&) { content::BuildRoofScene(); }, true,
         true},
        // The window waits for a tap to start; the bot and headless runs set off at once.
        {"stages", "a level of stops across five roofs",
         [](const Options& o) {
             content::BuildStagesScene({.waitForTap = !o.headless && !o.autoplay});
         },
         true, false},
        {"ragdoll", "the ragdoll test roof (keys 1-3, W, H, T, L)",
         [](const Options&) { content::BuildRagdollTestScene(); }, false, false},
        {"demo", "the renderer and interface demo",
         [](const Options&) { content::BuildDemoScene(); }, false, false},
        {"shop", "the shop window on its own (P adds coins; --shop-tab picks the tab)",
         [](const Options& o) { content::BuildShopScene(o.shopTab); }, false, false},
        {"effects", "the effects showcase: blade box, jelly, spring, water, carpet, arc (Q)",
         [](const Options&) { content::BuildEffectsScene(); }, false, false},
        {"weapons", "the 27 weapon models side by side",
         [](const Options&) { content::BuildWeaponGallery(); }, false, false},
        {"adverts",
         "the roof with the advert controllers (R: rewarded advert, I: interstitial; a "
         "screenshot run shows a rewarded advert)",
         [](const Options& o) {
             content::BuildAdvertScene(o.screenshot.empty()
                                           ? content::AdvertShowcase::AtStart::Nothing
                                           : content::AdvertShowcase::AtStart::Rewarded);
         },
         false, false},
        {"screens", "the interface's screens over a still roof (--screen picks one)",
         [](const Options& o) {
             // CheckOptions has refused unknown names by now, so only an empty one needs
             // replacing.
             content::BuildScreenPreviewScene(o.screen.empty() ? "start" : o.screen);
         },
         false, false},
    };
    return scenes;
}

const SceneEntry* FindScene(const std::string& name) {
    // The match is exact, case included: "roof" is found, "Roof" gives null. CheckOptions relies
    // on that null to refuse a name.
    for (const SceneEntry& scene : Scenes()) {
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

std::string SceneNames() {
    std::string names;
    for (const SceneEntry& scene : Scenes()) {
        // The separator goes in front of every name but the first, so the list never ends in a
        // comma.
        if (!names.empty()) names += ", ";
        names += scene.name;
    }
    return names;
}

std::string BotSceneNames() {
    std::string names;
    for (const SceneEntry& scene : Scenes()) {
        // Skipping before the separator is added keeps scenes the bot does not play from leaving
        // stray commas. The list comes to "level, roof, stages".
        if (!scene.botPlays) continue;
        if (!names.empty()) names += ", ";
        names += scene.name;
    }
    return names;
}

std::string SceneHelp() {
    std::string help;
    for (const SceneEntry& scene : Scenes()) {
        // The help texts contain commas and colons themselves, so a semicolon parts one scene from
        // the next.
        if (!help.empty()) help += "; ";
        help += scene.name + ": " + scene.help;
    }
    return help;
}

// A weapon name that SilahBul does not find leaves the weapon in use as it was.
void BuildScene(const SceneEntry& scene, const Options& options) {
    scene.build(options);
    // After the build, so the scene's weapon display shows it too; the shop reads the store.
    if (const auto weapon = game::SilahBul(options.weapon)) content::WeaponInUse::Use(*weapon);
    if (options.handSword) content::AttachHandSwordToMainCamera();
}

}  // namespace app
