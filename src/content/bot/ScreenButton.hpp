#pragma once

#include <string>

#include "platform/math/Types.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Button;
}

namespace content {

// A button as a player sees it: on screen, switched on and taking taps, with the point to press.
// The bot taps the interface only through these, at the button's centre in screen pixels.
class ScreenButton {
public:
    // The button on `obje` itself, else the first one below it (a window's only button).
    static eng::Ref<eng::Button> On(const eng::Ref<eng::SceneObject>& obje);
    // The button on the object called `name` under `root` (root included).
    static eng::Ref<eng::Button> Named(const eng::Ref<eng::SceneObject>& root,
                                       const std::string& name);

    // The centre of a button that can be tapped now, in screen pixels (origin bottom-left);
    // false when it is hidden, off, not interactable, not laid out yet or off the screen.
    static bool Centre(const eng::Ref<eng::Button>& button, eng::Vec2& centre);
    static bool Tappable(const eng::Ref<eng::Button>& button) {
        eng::Vec2 c;
        return Centre(button, c);
    }

    // Presses and releases at the button's centre through the bot's input, two frames apart;
    // false (and nothing queued) when it cannot be tapped.
    static bool Tap(const eng::Ref<eng::Button>& button);
};

}  // namespace content
