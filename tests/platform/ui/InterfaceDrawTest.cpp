/*
 * Draws one frame of interface through a real graphics context and probes the resulting pixels.
 * The probe is attached before the scene is loaded and stepped, so it holds the finished picture
 * by the time colours are read. Probe points are derived from the elements' screen corners, not
 * from fixed coordinates, so they follow the canvas scale. Without a usable context the test is
 * skipped, not failed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/app/WindowHost.hpp"
#include "platform/device/Screen.hpp"
#include "platform/render/ScreenCapture.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/OffscreenWindow.hpp"
#include "support/PixelProbe.hpp"

namespace {

using eng::Ref;
using eng::Vec2;

using support::PixelProbe;

// The midpoint of two opposite corners, which holds whatever the element's pivot is.
Vec2 Centre(const Ref<eng::RectTransform>& rt) {
    auto c = rt->GetScreenCorners();
    return (c[0] + c[2]) * 0.5f;
}

// Compares red, green and blue only. The tolerance of 0.02 is about five steps of an 8-bit
// channel, room for rounding on the way through the renderer.
void ExpectColour(eng::Color actual, eng::Color expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.02f) << what;
    EXPECT_NEAR(actual.z, expected.z, 0.02f) << what;
}

TEST(InterfaceDraw, ImagesSpritesFillsAndTextReachThePicture) {
    eng::WindowHost host(support::OffscreenWindow());
    if (!host.Open()) GTEST_SKIP() << "no GL ES 3 context: " << host.error();
    PixelProbe& pixels = PixelProbe::AttachTo(host.engine());

    Ref<eng::RectTransform> solid, circle, radial, label;
    host.LoadScene([&] {
        Ref<eng::Canvas> canvas = eng::Canvas::Create();
        // Elements keep their default centred anchors, so positions are offsets from the middle of
        // the canvas.
        auto make = [&](const char* name, Vec2 position, Vec2 size) {
            Ref<eng::RectTransform> rt = eng::RectTransform::Create(name, canvas->transform());
            rt->SetAnchoredPosition(position);
            rt->SetSizeDelta(size);
            return rt;
        };
        solid = make("solid", {-250, 500}, {300, 300});
        solid->gameObject()->AddComponent<eng::Image>()->color = eng::Color(1, 0, 0, 1);

        circle = make("circle", {250, 500}, {300, 300});
        Ref<eng::Image> dot = circle->gameObject()->AddComponent<eng::Image>();
        dot->sprite = eng::ProceduralSprites::Circle(64);
        // The sprite's colour is multiplied by this tint, so a blue result shows that both the
        // sprite and the tint arrived.
        dot->color = eng::Color(0, 0, 1, 1);

        radial = make("radial", {0, -100}, {400, 400});
        Ref<eng::Image> fill = radial->gameObject()->AddComponent<eng::Image>();
        fill->color = eng::Color(0, 1, 0, 1);
        // The fill method is left at its default, and the quadrant checks below rely on that being
        // the full radial sweep.
        fill->type = eng::ImageType::Filled;
        fill->fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
        fill->SetFillAmount(0.25f);

        label = make("label", {0, -600}, {900, 300});
        Ref<eng::Text> text = label->gameObject()->AddComponent<eng::Text>();
        text->text = "HIT";
        text->fontSize = 240;
        text->alignment = eng::TextAnchor::MiddleCenter;
    });
    host.Step(1.0 / 60.0);
    // Screen coordinates index the picture directly, so both must have the same size for the
    // probes below to mean anything.
    ASSERT_EQ(pixels.width, eng::Screen::width());
    ASSERT_FALSE(pixels.rgba.empty());

    const eng::Color black(0, 0, 0, 1);
    ExpectColour(pixels.At(Centre(solid)), {1, 0, 0, 1}, "solid image");
    // Four pixels diagonally outside the bottom-left corner, clear of edge smoothing.
    ExpectColour(pixels.At(solid->GetScreenCorners()[0] - Vec2(4)), black, "outside the image");

    ExpectColour(pixels.At(Centre(circle)), {0, 0, 1, 1}, "sprite, tinted");
    // Six pixels inside the top-left corner: within the rectangle but outside the circle, so black
    // here proves the sprite's transparency is respected.
    ExpectColour(pixels.At(circle->GetScreenCorners()[1] + Vec2(6, -6)), black,
                 "the sprite's clear corner");

    const Vec2 c = Centre(radial);
    // Half of the half-width, which puts each probe in the middle of its quadrant and far from the
    // fill's edges.
    const float q = (radial->GetScreenCorners()[2].x - c.x) * 0.5f;
    ExpectColour(pixels.At(c + Vec2(q, q)), {0, 1, 0, 1}, "filled quadrant");
    ExpectColour(pixels.At(c + Vec2(-q, q)), black, "unfilled quadrant (top left)");
    ExpectColour(pixels.At(c + Vec2(q, -q)), black, "unfilled quadrant (bottom right)");

    // The letters put white ink in their box and nowhere near it.
    auto box = label->GetScreenCorners();
    int ink = 0, stray = 0;
    // Scans the label's rows over the full picture width, so ink that spills out sideways is
    // counted as stray.
    for (int y = static_cast<int>(box[0].y); y < static_cast<int>(box[2].y); ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            eng::Color p = pixels.At({x, y});
            // The high threshold leaves out the partly covered pixels at glyph edges.
            bool white = p.x > 0.9f && p.y > 0.9f && p.z > 0.9f;
            bool inside = x >= box[0].x && x <= box[2].x;
            ink += white && inside;
            stray += white && !inside;
        }
    }
    // A loose floor, so the check does not depend on exact letter shapes.
    EXPECT_GT(ink, 500);
    EXPECT_EQ(stray, 0);
}

}  // namespace
