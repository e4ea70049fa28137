#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/TextAnchor.hpp"

namespace eng {

class Transform;

// Places the active children of its object in a grid of equal cells, row by row from the top
// left. Each child gets the cell size, top-left anchors and the anchored position of its cell;
// the layout pass applies it every frame before the children are placed.
class GridLayout final : public Component {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    Padding padding;
    // Where the block of cells sits when it does not fill the rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Columns; 0 or less: as many as fit in the width (at least one).
    int constraintCount = 0;

    // The number of columns for a rectangle of this width.
    int ColumnsFor(float width, int childCount) const;
    // Lays out the children inside the rectangle (the object's own, in its units).
    void Arrange(Transform& self, const Rect& rect) const;
};

}  // namespace eng
