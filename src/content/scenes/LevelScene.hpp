#pragma once

#include <string>

#include "content/rig/CameraRig.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {
class BolumUretim;
class GameControl;
class LevelGosterge;
class UIKontrol;
}  // namespace game

namespace content {

// The game's one scene: the level of the stored "Level", assembled from the data files by the
// level builder, with the camera rig and its stage controller, the game controller, the
// screens (start, win and lose, with the screen controller) and the progress bar, and the
// background skyline.
struct LevelScene {
    bool built = false;
    std::string error;  // the data fault that kept the scene from being built
    CameraRig rig;
    eng::Ref<game::GameControl> gc;
    eng::Ref<game::UIKontrol> ui;
    eng::Ref<game::LevelGosterge> lg;
    eng::Ref<game::BolumUretim> bolum;
};

// Builds the level scene into the current scene (call from a scene builder). Bad level data
// builds nothing and names the fault.
LevelScene BuildLevelScene();

}  // namespace content
