#pragma once

#include <vector>

#include "platform/math/Types.hpp"

namespace eng {

class Sprite;

// Draws anti-aliased shapes into a sprite, blending each over what is there. Coordinates are
// pixels with the origin at the sprite's bottom-left corner, y up (pixel (x, y) covers
// [x, x+1] × [y, y+1]). Marks the sprite changed after every shape.
class SpritePainter {
public:
    explicit SpritePainter(Sprite& sprite) : sprite_(sprite) {}

    void Clear(Color color);
    void FillRect(Vec2 min, Vec2 max, Color color);
    void FillRoundedRect(Vec2 min, Vec2 max, float radius, Color color);
    void FillCircle(Vec2 centre, float radius, Color color);
    void FillRing(Vec2 centre, float outerRadius, float innerRadius, Color color);
    // Any simple or self-crossing polygon (non-zero winding), points in either order.
    void FillPolygon(const std::vector<Vec2>& points, Color color);
    // A thick segment with round ends.
    void StrokeLine(Vec2 a, Vec2 b, float width, Color color);
    void FillStar(Vec2 centre, float outerRadius, float innerRadius, int points, Color color,
                  float rotationDegrees = 0.0f);

private:
    template <class Distance>
    void FillByDistance(Vec2 min, Vec2 max, Distance distance, Color color);
    void Blend(int x, int y, Color color, float coverage);

    Sprite& sprite_;
};

}  // namespace eng
