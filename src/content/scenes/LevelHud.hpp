#pragma once

#include "platform/scene/SceneObject.hpp"

namespace eng {
class Text;
}
namespace game {
class LevelGosterge;
class UIKontrol;
}  // namespace game

namespace content {

// The level's interface: the level number over the segmented progress bar, the coin counter,
// the chest bonus text, the tutorial's swipe hint and the tap prompt. Wires the progress bar
// and the screen controller's coin widgets and finger.
struct LevelHud {
    eng::Ref<game::LevelGosterge> lg;
    eng::Ref<game::UIKontrol> ui;
    eng::Ref<eng::Text> prompt;  // "Tap to play", "Level complete", ...
};

LevelHud BuildLevelHud();

}  // namespace content
