#pragma once

#include "platform/math/Types.hpp"

namespace eng {

// Where text (or a grid's block of cells) sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline Vec2 AnchorFraction(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace eng
