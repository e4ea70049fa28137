/*
 * Lays out child rectangles by writing anchors, size and anchored position into each child's
 * RectTransform; nothing is drawn here. Arrange gathers the eligible children, takes the column
 * count from ColumnsFor, places the whole block by padding and alignment, then fills it row by
 * row.
 */
#include "platform/ui/GridLayout.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/RectTransform.hpp"

namespace eng {

int GridLayout::ColumnsFor(float width, int childCount) const {
    if (constraintCount > 0) return constraintCount;
    float step = cellSize.x + spacing.x;
    // A row of n cells has only n - 1 gaps, so one extra spacing is added before dividing by the
    // step. Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    float room = width - padding.left - padding.right + spacing.x;
    // The small addition lets a quotient that rounding left just under a whole number still count
    // as that number. A step of zero or less, or a non-finite ratio, puts all children in one row.
    int fit = step > 0.0f && std::isfinite(room / step)
                  ? static_cast<int>(std::floor(room / step + 1e-4f))
                  : childCount;
    return std::clamp(fit, 1, std::max(1, childCount));
}

void GridLayout::Arrange(Transform& self, const Rect& rect) const {
    std::vector<RectTransform*> cells;
    for (Transform* child : self.children()) {
        SceneObject* o = child->gameObject().get();
        if (!o || !o->activeSelf() || o->IsMarkedForDestroy()) continue;
        if (RectTransform* rt = o->GetComponent<RectTransform>().get()) cells.push_back(rt);
    }
    if (cells.empty()) return;
    const int count = static_cast<int>(cells.size());
    const int columns = ColumnsFor(rect.width(), count);
    // Rounds up so a partly filled last row counts: 7 children in 3 columns give 9 / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int usedColumns = std::min(columns, count);
    const Vec2 block(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                     rows * cellSize.y + (rows - 1) * spacing.y);
    const Vec2 room(rect.width() - padding.left - padding.right,
                    rect.height() - padding.top - padding.bottom);
    const Vec2 frac = AnchorFraction(childAlignment);
    // Offsets of the block's top-left corner from the rectangle's top-left corner (y down).
    const float left = padding.left + (room.x - block.x) * frac.x;
    // The fraction grows upwards while this offset grows downwards, hence 1 - frac.y: a fraction
    // of 1 leaves the block against the top padding.
    const float down = padding.top + (room.y - block.y) * (1.0f - frac.y);
    for (int i = 0; i < count; ++i) {
        RectTransform& cell = *cells[static_cast<std::size_t>(i)];
        int col = i % columns, row = i / columns;
        Vec2 topLeft(left + col * (cellSize.x + spacing.x),
                     -(down + row * (cellSize.y + spacing.y)));
        Vec2 pivot = cell.pivot();
        cell.SetAnchors(Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f));
        cell.SetSizeDelta(cellSize);
        // The anchored position belongs to the pivot, not the corner, so the pivot's distance from
        // the top-left is added: a centred pivot in a 100 by 100 cell lies 50 right and 50 down.
        cell.SetAnchoredPosition(topLeft +
                                 Vec2(pivot.x * cellSize.x, -(1.0f - pivot.y) * cellSize.y));
    }
}

}  // namespace eng
