/*
 * Checks how canvas scaling, anchors, pivots and offsets turn into screen pixels. The layout tests
 * build their elements in the LoadScene callback, then set the screen size, step the host so that
 * layout runs, and read sizes and corners back. Sizes and anchored positions are in canvas units
 * and screen corners in pixels, so the expected values depend on the scale factor, screen height
 * over 2160. Two tests write a position or size from code and check that the anchored values
 * follow.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Screen.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using eng::Canvas;
using eng::RectTransform;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;

// Absolute tolerance, applied to pixels and canvas units alike.
constexpr float kEps = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

TEST(Canvas, ScaleFactorIsScreenHeightOverTheReferenceHeight) {
    eng::HeadlessHost host;
    Ref<Canvas> canvas;
    host.LoadScene([&] { canvas = Canvas::Create(); });
    eng::Screen::SetSize(1080, 1920);
    // Read before any Step, so the factor has to come straight from the current screen size. 1920
    // / 2160 is about 0.889, and the width is 1080 / 0.889 = 1215 units.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1920.0f / 2160.0f);
    // The canvas is 2160 units tall whatever the screen; its width follows the aspect.
    ExpectNear(canvas->size(), Vec2(1215.0f, 2160.0f));

    // The canvas's own transform and rectangle are checked only after a step, once layout has
    // written them.
    host.Step();
    Ref<RectTransform> rt = canvas->GetComponent<RectTransform>();
    ExpectNear(rt->size(), Vec2(1215.0f, 2160.0f));
    // World positions of interface elements are screen pixels.
    EXPECT_EQ(canvas->transform()->position(), Vec3(540.0f, 960.0f, 0.0f));
    // The factor sits on the canvas's local scale, which is how children laid out in canvas units
    // end up in pixels.
    EXPECT_NEAR(canvas->transform()->localScale().x, 1920.0f / 2160.0f, 1e-6f);

    // The mode applies at once: scaleFactor() answers 1 without another step.
    canvas->scaleMode = eng::CanvasScaleMode::ConstantPixelSize;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    // A reference height of zero must give 1 and not a division by zero.
    EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor(1920.0f, 0.0f), 1.0f);  // no reference: no scaling
}

// One row of the table: the layout inputs and the rectangle they must produce. The corners are
// worked out by hand for a 1215 × 2160 canvas, so a different screen aspect would need new
// numbers.
struct Placement {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 bottomLeft, topRight;  // expected corners in canvas units, origin bottom-left
};

class RectPlacement : public ::testing::TestWithParam<Placement> {};

// Canvas 1215 × 2160 units on a 1080 × 1920 screen.
TEST_P(RectPlacement, CornersFollowAnchorsPivotAndScale) {
    const Placement& p = GetParam();
    eng::HeadlessHost host;
    Ref<RectTransform> rt;
    host.LoadScene([&] {
        Ref<Canvas> canvas = Canvas::Create();
        rt = RectTransform::Create("panel", canvas->transform());
        rt->SetAnchors(p.anchorMin, p.anchorMax);
        rt->SetPivot(p.pivot);
        rt->SetAnchoredPosition(p.anchoredPosition);
        rt->SetSizeDelta(p.sizeDelta);
    });
    // The screen size changes after the elements exist, so the step below has to lay them out for
    // the new size.
    eng::Screen::SetSize(1080, 1920);
    host.Step();
    const float s = 1920.0f / 2160.0f;
    // Corners run from bottom-left through top-left to top-right, so 0 and 2 are the diagonal that
    // fixes the whole rectangle.
    auto corners = rt->GetScreenCorners();
    ExpectNear(corners[0], p.bottomLeft * s);
    ExpectNear(corners[2], p.topRight * s);
    // size() stays in canvas units, so it is compared without the factor s.
    ExpectNear(rt->size(), p.topRight - p.bottomLeft);
}

// The rectangle's size is the anchor span plus sizeDelta, and its pivot lands at the anchor point
// plus anchoredPosition. For "top_strip" the width is 1215 − 40 = 1175 and the height 0 + 150; the
// pivot is the top edge's middle at y = 2160 − 20 = 2140, giving x 20..1195 and y 1990..2140. For
// "bottom_right_pivot_centre" the pivot is at (1215 − 100, 100), so a 100 × 60 panel spans
// 1065..1165 by 70..130.
INSTANTIATE_TEST_SUITE_P(Anchors, RectPlacement,
                         ::testing::Values(Placement{"centre",
                                                     {0.5f, 0.5f},
                                                     {0.5f, 0.5f},
                                                     {0.5f, 0.5f},
                                                     {0, 0},
                                                     {200, 100},
                                                     {507.5f, 1030},
                                                     {707.5f, 1130}},
                                           Placement{"top_left_corner",
                                                     {0, 1},
                                                     {0, 1},
                                                     {0, 1},
                                                     {50, -80},
                                                     {300, 120},
                                                     {50, 1960},
                                                     {350, 2080}},
                                           Placement{"bottom_right_pivot_centre",
                                                     {1, 0},
                                                     {1, 0},
                                                     {0.5f, 0.5f},
                                                     {-100, 100},
                                                     {100, 60},
                                                     {1065, 70},
                                                     {1165, 130}},
                                           Placement{"stretched_with_margins",
                                                     {0, 0},
                                                     {1, 1},
                                                     {0.5f, 0.5f},
                                                     {0, 0},
                                                     {-100, -200},
                                                     {50, 100},
                                                     {1165, 2060}},
                                           Placement{"top_strip",
                                                     {0, 1},
                                                     {1, 1},
                                                     {0.5f, 1},
                                                     {0, -20},
                                                     {-40, 150},
                                                     {20, 1990},
                                                     {1195, 2140}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RectTransform, ChildRectsFollowTheParentsScaleAndAnchoredOffsets) {
    eng::HeadlessHost host;
    Ref<RectTransform> parent, child;
    host.LoadScene([&] {
        Ref<Canvas> canvas = Canvas::Create();
        parent = RectTransform::Create("parent", canvas->transform());
        parent->SetSizeDelta({400, 200});
        // Scaling shrinks the drawn rectangle about its pivot, here to 200 × 100 pixels, and
        // everything beneath it by the same half.
        parent->SetLocalScale({0.5f, 0.5f, 1});
        child = RectTransform::Create("child", parent->transform());
        child->SetAnchors({1, 1}, {1, 1});
        child->SetPivot({1, 1});
        child->SetSizeDelta({100, 50});
    });
    eng::Screen::SetSize(1080, 2160);  // scale 1: canvas units are pixels
    host.Step();
    // Parent: 400 × 200 at the centre, drawn at half size → top-right corner at (640, 1130).
    ExpectNear(child->GetScreenCorners()[2], {640, 1130});
    // The child's 100 × 50 is halved to 50 × 25 by its parent, so its bottom-left is (640 − 50,
    // 1130 − 25).
    ExpectNear(child->GetScreenCorners()[0], {590, 1105});
    // Both points lie within the parent's drawn area, x 440..640. Only x = 600 is inside the
    // child's 590..640, so the hit test must use the child's own scaled rectangle.
    EXPECT_TRUE(child->ContainsScreenPoint({600, 1120}));
    EXPECT_FALSE(child->ContainsScreenPoint({580, 1120}));
}

TEST(RectTransform, MovingTheLocalPositionMovesTheAnchoredPosition) {
    eng::HeadlessHost host;
    Ref<RectTransform> rt;
    host.LoadScene([&] {
        Ref<Canvas> canvas = Canvas::Create();
        rt = RectTransform::Create("label", canvas->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetAnchoredPosition({100, 200});
    });
    // Height 2160 equals the reference, so the factor is 1 and the numbers below need no
    // conversion.
    eng::Screen::SetSize(1080, 2160);
    host.Step();
    // The pivot sits 100, 200 from the canvas's bottom-left corner, i.e. relative to its centre.
    EXPECT_EQ(rt->transform()->localPosition(), Vec3(-440, -880, 0));
    // The move goes through the plain transform, and the anchored position must reflect it before
    // the next step. That step must then keep the move and not restore the old layout.
    rt->transform()->SetLocalPosition(rt->transform()->localPosition() + Vec3(30, -10, 0));
    ExpectNear(rt->anchoredPosition(), {130, 190});
    host.Step();
    // The default pivot is the centre and the default size 100 × 100, so the corner is 50 below
    // and left of (130, 190).
    ExpectNear(rt->GetScreenCorners()[0], {80, 140});
    // Scaling the anchored position (as code that sizes its own interface does) moves it.
    rt->SetAnchoredPosition(rt->anchoredPosition() * 2.0f);
    // The reverse direction is immediate too: (260, 380) from the corner is (260 − 540, 380 −
    // 1080) from the canvas's centre.
    EXPECT_EQ(rt->transform()->localPosition(), Vec3(-280, -700, 0));
}

// Sizes an element from its first frame, as screen set-up code does.
struct SizeOnStart : eng::Component {
    // Must be set before the first step, because Start follows it to the parent without a check.
    Ref<RectTransform> target;
    Vec2 size{0.0f};
    // Starts at zero so that a Start running ahead of layout would show up in the test.
    Vec2 seenParentSize{0.0f};
    void Start() override {
        seenParentSize =
            target->transform()->parent()->gameObject()->GetComponent<RectTransform>()->size();
        // SetSize takes the final size, not a delta, so the stretched share of the parent has to
        // be subtracted from it.
        target->SetSize(size);
    }
};

TEST(RectTransform, SetSizeOnTheFirstFrameAccountsForStretchedAnchors) {
    eng::HeadlessHost host;
    Ref<RectTransform> rt;
    Ref<SizeOnStart> sizer;
    host.LoadScene([&] {
        Ref<Canvas> canvas = Canvas::Create();
        rt = RectTransform::Create("shop background", canvas->transform());
        // Stretched across the width but pinned to mid-height, so one axis takes the parent's size
        // into account and the other does not.
        rt->SetAnchors({0, 0.5f}, {1, 0.5f});
        sizer = canvas->gameObject()->AddComponent<SizeOnStart>();
        // Filled in during scene loading, ahead of the step that calls Start.
        sizer->target = rt;
        sizer->size = {1215, 1714.286f};
    });
    eng::Screen::SetSize(1080, 1920);
    host.Step();
    ExpectNear(sizer->seenParentSize, {1215, 2160});  // laid out before Start
    ExpectNear(rt->size(), {1215, 1714.286f});
    // The anchors already span the full 1215 units, leaving a delta of 0 across. The vertical
    // anchors coincide, so there the delta is the whole height.
    ExpectNear(rt->sizeDelta(), {0, 1714.286f});
}

}  // namespace
