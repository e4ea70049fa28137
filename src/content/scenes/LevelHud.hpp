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

// The level's interface: the level number over the segmented progress bar, and the screens
// (start, win, lose, shop, rate-us, privacy notice) with the screen controller.
struct LevelHud {
    eng::Ref<game::LevelGosterge> lg;
    eng::Ref<game::UIKontrol> ui;
};

LevelHud BuildLevelHud();

}  // namespace content
