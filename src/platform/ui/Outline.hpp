#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

// Draws the graphics of its object four more times underneath, shifted diagonally by the effect
// distance (canvas units) in the effect colour: an outline around an image's shape or a text's
// letters. Switched on and off with SetEnabled.
class Outline final : public Component {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 effectDistance{1.0f, -1.0f};
    // The outline's alpha is also multiplied by the graphic's.
    bool useGraphicAlpha = true;
};

}  // namespace eng
