#pragma once

#include <string>
#include <vector>

#include "content/screens/ScreenSettings.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Canvas;
class Text;
}  // namespace eng

namespace game {
class UIKontrol;
}

namespace content {

// The level scene's interface: one canvas carrying the screen controller, every screen as its
// children (start, win, lose, the shop window's frame, rate-us, privacy notice) and the level bar.
struct Screens {
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<game::UIKontrol> ui;
    eng::Ref<eng::SceneObject> levelBar;   // the level progress bar's block
    eng::Ref<eng::Text> levelText;         // its level number
    eng::Ref<eng::SceneObject> levelFill;  // its fill image
    eng::Ref<eng::SceneObject> shopPanel;  // where the shop's contents go
};

// Builds the canvas and the screens, wires the screen controller and, when the scene has a level
// progress bar, points it at the level bar. Call from a scene builder.
Screens BuildScreens();
Screens BuildScreens(const ScreenSettings& settings);

// Short English words the game controller floats over a good cut.
const std::vector<std::string>& PraiseWords();

}  // namespace content
