/*
 * Checks where a grid layout puts and how it sizes its children, using a container of known size
 * and a row of identical cells. Grid settings are changed after the scene is loaded and take
 * effect at the next host step, so each change is followed by a step before any position is read.
 * Positions are measured from the container's top-left corner with y pointing down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

using eng::RectTransform;
using eng::Ref;
using eng::Vec2;

// The cells get no size of their own here; the layout is expected to set it.
struct GridScene {
    eng::HeadlessHost host;
    Ref<RectTransform> container;
    Ref<eng::GridLayout> grid;
    std::vector<Ref<RectTransform>> cells;

    GridScene(Vec2 size, int count) {
        host.LoadScene([&] {
            Ref<eng::Canvas> canvas = eng::Canvas::Create();
            container = RectTransform::Create("grid", canvas->transform());
            container->SetSizeDelta(size);
            grid = container->gameObject()->AddComponent<eng::GridLayout>();
            for (int i = 0; i < count; ++i) {
                cells.push_back(RectTransform::Create("cell", container->transform()));
            }
        });
        // A canvas factor of 1, so the offsets in pixels equal the grid's units.
        eng::Screen::SetSize(1080, 2160);
    }
    // Bottom-left corner of a cell relative to the container's top-left corner (y down).
    Vec2 Offset(int i) {
        // Corner 1 is the top-left one for both rectangles. Screen y points up, so it is
        // subtracted the other way round: a container top at 1230 and a cell top at 1160 give 70.
        Vec2 topLeft = container->GetScreenCorners()[1];
        Vec2 cellTopLeft = cells[static_cast<std::size_t>(i)]->GetScreenCorners()[1];
        return {cellTopLeft.x - topLeft.x, topLeft.y - cellTopLeft.y};
    }
};

TEST(GridLayout, FillsRowsFromTheTopLeftWithSpacing) {
    GridScene s({340, 300}, 5);
    s.grid->cellSize = {100, 50};
    s.grid->spacing = {10, 20};
    s.cells[4]->SetPivot({0, 0});  // pivots do not change where a cell goes
    s.host.Step();
    // Three columns take 3 · 100 + 2 · 10 = 320 of the 340 units; a fourth would need 430. Columns
    // are 110 apart and rows 50 + 20 = 70.
    const Vec2 expected[] = {{0, 0}, {110, 0}, {220, 0}, {0, 70}, {110, 70}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(s.Offset(i).x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(s.Offset(i).y, expected[i].y, 1e-3) << i;
        EXPECT_NEAR(s.cells[static_cast<std::size_t>(i)]->size().x, 100, 1e-4);
    }
    // A hidden cell leaves no hole.
    s.cells[1]->gameObject()->SetActive(false);
    s.host.Step();
    // Cells 0, 2 and 3 now fill the first row, so cell 2 moves to the second column and cell 4
    // starts the second row.
    EXPECT_NEAR(s.Offset(2).x, 110, 1e-3);
    EXPECT_NEAR(s.Offset(4).x, 0, 1e-3);
    EXPECT_NEAR(s.Offset(4).y, 70, 1e-3);
    // A fixed column count wins over the width.
    s.grid->constraintCount = 1;
    s.host.Step();
    // In one column the active order is 0, 2, 3, 4. Cell 3 is third, at 2 · 70 = 140.
    EXPECT_NEAR(s.Offset(3).y, 140, 1e-3);
}

TEST(GridLayout, SegmentsSizedToTheWidthSitCentredWithASpacingAtEachEnd) {
    // A bar of n segments: cell width (width − spacing × (n + 1)) ÷ n, block centred.
    const int n = 7;
    const float width = 800, spacing = 8;
    GridScene s({width, 40}, n);
    s.grid->spacing = {spacing, 0};
    s.grid->childAlignment = eng::TextAnchor::MiddleCenter;
    // Here (800 − 8 · 8) / 7 ≈ 105.14. The block is 7 cells and 6 gaps, 784 wide, which leaves 16
    // units to split evenly as 8 at each end.
    s.grid->cellSize = {(width - spacing * (n + 1)) / n, 30};
    s.host.Step();
    EXPECT_NEAR(s.Offset(0).x, spacing, 1e-3);
    EXPECT_NEAR(s.Offset(n - 1).x + s.grid->cellSize.x, width - spacing, 1e-3);
    // Centred vertically as well: (40 − 30) / 2 = 5.
    EXPECT_NEAR(s.Offset(0).y, 5, 1e-3);
}

}  // namespace
