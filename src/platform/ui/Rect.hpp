#pragma once

#include <algorithm>

#include "platform/math/Types.hpp"

namespace eng {

// An axis-aligned rectangle in interface units: min is the bottom-left corner, y grows upwards.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Rect FromPositionSize(Vec2 position, Vec2 size) { return {position, position + size}; }

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside; a rectangle with a negative size is read with its corners swapped.
    bool Contains(Vec2 p) const {
        return p.x >= std::min(min.x, max.x) && p.x <= std::max(min.x, max.x) &&
               p.y >= std::min(min.y, max.y) && p.y <= std::max(min.y, max.y);
    }
    Vec2 PointAt(Vec2 fraction) const { return min + size() * fraction; }
};

}  // namespace eng
