/*
 * Checks the triangles the interface produces for images, outlines and world-space canvases, and
 * the pixels painted into sprites. The image tests change one Image in a shared scene, build a
 * draw list without stepping the host, and reduce the vertices to a covered area and bounds that
 * can be worked out by hand. Each test finishes reading one list before it asks for the next. The
 * painter test needs no host and reads sprite pixels directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Screen.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/ProceduralSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/SpritePainter.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using eng::Image;
using eng::Ref;
using eng::UiDrawList;
using eng::Vec2;
using Vec3f = eng::Vec3;

// Area covered by the draw list's triangles, in square pixels.
float Area(const UiDrawList& list) {
    // Adds up half the absolute cross product of two edges per triangle. The absolute value makes
    // winding irrelevant, and overlapping triangles count twice. The corners (0, 0), (4, 0), (0,
    // 2) give 0.5 · |4 · 2 − 0| = 4.
    float area = 0.0f;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

// Lower-left bound of all vertices. An empty list gives back the huge starting value, so check for
// vertices first where that can happen.
Vec2 Min(const UiDrawList& list) {
    Vec2 m(1e9f);
    for (const auto& v : list.vertices())
        m = glm::min(m, v.position);
    return m;
}

// Upper-right counterpart of Min, with the same limit for an empty list.
Vec2 Max(const UiDrawList& list) {
    Vec2 m(-1e9f);
    for (const auto& v : list.vertices())
        m = glm::max(m, v.position);
    return m;
}

// One 400 × 200 image centred on a 1080 × 2160 screen: x 340..740, y 980..1180.
struct ImageScene {
    // Declared first, so it is destroyed last, after the image reference has been released.
    eng::HeadlessHost host;
    Ref<Image> image;
    ImageScene() {
        host.LoadScene([&] {
            Ref<eng::Canvas> canvas = eng::Canvas::Create();
            Ref<eng::RectTransform> rt = eng::RectTransform::Create("img", canvas->transform());
            rt->SetSizeDelta({400, 200});
            image = rt->gameObject()->AddComponent<Image>();
        });
        // At height 2160 the canvas factor is 1, which lets the tests use canvas units as pixels.
        eng::Screen::SetSize(1080, 2160);
    }
    const UiDrawList& Draw() { return eng::UiSystem::Get().BuildDrawList(); }
};

TEST(ImageGeometry, HorizontalAndVerticalFillCoverTheirShareFromTheOrigin) {
    ImageScene s;
    s.image->type = eng::ImageType::Filled;
    s.image->fillMethod = eng::FillMethod::Horizontal;
    // A quarter of 400 is 100 pixels, so the fill spans x 340..440 from the left edge.
    s.image->SetFillAmount(0.25f);
    const UiDrawList& left = s.Draw();
    EXPECT_NEAR(Area(left), 400 * 200 * 0.25f, 0.5f);
    EXPECT_NEAR(Min(left).x, 340, 1e-3);
    EXPECT_NEAR(Max(left).x, 440, 1e-3);

    // For a horizontal fill, origin 1 is the right edge: the same 100 pixels now span 640..740.
    s.image->fillOrigin = 1;
    const UiDrawList& right = s.Draw();
    EXPECT_NEAR(Min(right).x, 640, 1e-3);
    EXPECT_NEAR(Max(right).x, 740, 1e-3);

    s.image->fillMethod = eng::FillMethod::Vertical;
    s.image->fillOrigin = 0;
    s.image->SetFillAmount(2.0f);  // clamped to a full image
    EXPECT_NEAR(Area(s.Draw()), 400 * 200, 0.5f);
    s.image->SetFillAmount(0.0f);
    // An empty fill must emit no geometry at all, not quads of zero area.
    EXPECT_TRUE(s.Draw().vertices().empty());
    // A NaN fails every ordered comparison, so an ordinary clamp could let it through. The setter
    // has to turn it into 0.
    s.image->SetFillAmount(std::nanf(""));
    EXPECT_EQ(s.image->fillAmount(), 0.0f);
}

TEST(ImageGeometry, RadialFillSweepsFromItsOriginAroundTheCentre) {
    ImageScene s;
    s.image->type = eng::ImageType::Filled;
    s.image->fillMethod = eng::FillMethod::Radial360;
    s.image->fillOrigin = 0;  // from the bottom
    // These amounts end the sweep in each of the four quarters or on the half-turn line, so
    // different numbers of rectangle corners are included.
    for (float amount : {0.1f, 0.3f, 0.5f, 0.8f}) {
        s.image->SetFillAmount(amount);
        const UiDrawList& list = s.Draw();
        // Area of the sweep clipped to the 400 × 200 rectangle, computed independently.
        const float pi = 3.14159265f;
        // Sums thin wedges numerically, so the expected area does not rely on the clipping under
        // test.
        float sweep = amount * 2 * pi, area = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            // Taking the middle of each slice (i + 0.5) keeps the sum accurate.
            float a = -pi / 2 - sweep * (i + 0.5f) / n;  // clockwise from straight down
            // Distance from the centre to the rectangle's edge along this angle: the nearer of the
            // side walls at 200 and the top or bottom at 100. Straight down the cosine is almost
            // 0, so the second term wins with 100.
            float t = std::min(200 / std::abs(std::cos(a)), 100 / std::abs(std::sin(a)));
            area += 0.5f * t * t * sweep / n;
        }
        // The tolerance is relative, because the expected area grows from a tenth of the image to
        // four fifths.
        EXPECT_NEAR(Area(list), area, area * 0.002f) << amount;
    }
    // Half a turn clockwise from the bottom is the left half.
    s.image->SetFillAmount(0.5f);
    const UiDrawList& half = s.Draw();
    EXPECT_NEAR(Max(half).x, 540, 1e-2);
    EXPECT_NEAR(Min(half).x, 340, 1e-2);
    // Reversing the direction from the same origin fills the other half, so the left bound moves
    // to the centre line.
    s.image->fillClockwise = false;
    EXPECT_NEAR(Min(s.Draw()).x, 540, 1e-2);
}

TEST(ImageGeometry, SlicedImagesKeepTheirBordersAtSize) {
    ImageScene s;
    s.image->sprite = eng::ProceduralSprites::RoundedRect(64, 64, 20);
    s.image->type = eng::ImageType::Sliced;
    // Taken from the sprite, so the test holds whatever border the generator picks for this
    // radius.
    const float border = s.image->sprite->border.x;
    const UiDrawList& list = s.Draw();
    // Nine patches with four vertices each; none are shared between neighbouring patches.
    ASSERT_EQ(list.vertices().size(), 9u * 4u);
    // The bottom-left patch spans the border in pixels and a border's share of the texture.
    const auto& v = list.vertices();
    // Vertices 0 and 2 are opposite corners of a patch, so their difference is its size. The image
    // is far larger than the 64-pixel texture, yet the border must not stretch.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, border, 1e-3);
    EXPECT_NEAR(v[2].uv.x, border / 64.0f, 1e-6);
    // The patches together must cover the rectangle; an overlap would be counted twice and raise
    // the sum.
    EXPECT_NEAR(Area(list), 400 * 200, 0.5f);
}

TEST(ImageGeometry, OutlineDrawsFourShiftedCopiesUnderTheGraphic) {
    ImageScene s;
    s.image->color = eng::Color(1, 0, 0, 0.5f);
    Ref<eng::Outline> outline = s.image->gameObject()->AddComponent<eng::Outline>();
    outline->effectColor = eng::Color(0, 0, 1, 1);
    outline->effectDistance = {6, -6};
    const UiDrawList& list = s.Draw();
    ASSERT_EQ(list.vertices().size(), 5u * 4u);
    // The first sixteen vertices are the four copies. They come before the graphic so that it is
    // drawn over them.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(list.vertices()[i].color, eng::Color(0, 0, 1, 0.5f));  // graphic alpha applied
    }
    EXPECT_EQ(list.vertices()[16].color, eng::Color(1, 0, 0, 0.5f));  // the graphic, last
    // The copies reach 6 pixels past the image on every side, whatever the sign of the distance:
    // 340 − 6, 980 − 6 here and 740 + 6, 1180 + 6 below.
    EXPECT_EQ(Min(list), Vec2(334, 974));
    EXPECT_EQ(Max(list), Vec2(746, 1186));

    // Disabling the component alone must bring back the single quad of the plain image.
    outline->SetEnabled(false);
    EXPECT_EQ(s.Draw().vertices().size(), 4u);
}

TEST(ImageGeometry, SpritesBatchTogetherAndPreserveAspectFitsByPivot) {
    ImageScene s;
    s.image->sprite = eng::ProceduralSprites::Circle(32);
    s.image->preserveAspect = true;
    const UiDrawList& list = s.Draw();
    EXPECT_EQ(Min(list), Vec2(440, 980));  // 200 × 200 in the middle of 400 × 200
    EXPECT_EQ(Max(list), Vec2(640, 1180));
    // One image with one sprite needs just one batch, and the batch carries the sprite to draw
    // with.
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].sprite, s.image->sprite);
}

TEST(ImageGeometry, WorldSpaceCanvasesAreSeenThroughTheMainCamera) {
    eng::HeadlessHost host;
    Ref<eng::Canvas> canvas;
    host.LoadScene([&] {
        Ref<eng::SceneObject> cam = eng::SceneObject::Create("camera");
        cam->SetTag(eng::Camera::kMainCameraTag);
        cam->AddComponent<eng::Camera>();  // at the origin, looking along +z, 60° high
        canvas = eng::Canvas::Create("sign");
        canvas->renderMode = eng::CanvasRenderMode::WorldSpace;
        canvas->transform()->SetPosition({0, 0, 10});
        // At 0.01 units per canvas unit, the 200 × 200 canvas becomes 2 × 2 in the world.
        canvas->transform()->SetLocalScale(Vec3f(0.01f));
        canvas->GetComponent<eng::RectTransform>()->SetSizeDelta({200, 200});  // 2 × 2 units
        Ref<eng::RectTransform> panel = eng::RectTransform::Create("panel", canvas->transform());
        panel->Stretch();
        panel->gameObject()->AddComponent<Image>();
        // Gives the tap check below something to hit, so that an empty answer means something.
        panel->gameObject()->AddComponent<eng::Button>();
    });
    eng::Screen::SetSize(1080, 2160);
    const UiDrawList& list = eng::UiSystem::Get().BuildDrawList();
    ASSERT_EQ(list.vertices().size(), 4u);
    // Half the panel, one unit, at distance 10 spans 1 ÷ (10 · tan 30°) of half the screen.
    const float half = 1080.0f / (10.0f * std::tan(3.14159265f / 6.0f));
    // tan 30° is about 0.577, so half is 1080 / 5.77 ≈ 187 pixels and the panel spans about x
    // 353..727.
    EXPECT_NEAR(Min(list).x, 540 - half, 0.5f);
    EXPECT_NEAR(Max(list).y, 1080 + half, 0.5f);
    EXPECT_EQ(canvas->transform()->position(), Vec3f(0, 0, 10));  // left where it was put
    EXPECT_FALSE(eng::UiSystem::Get().ButtonAt({540, 1080}));     // and takes no taps

    // Without a test against the camera's near side, the projection would mirror points behind it
    // back onto the screen.
    canvas->transform()->SetPosition({0, 0, -10});  // behind the camera: not drawn
    EXPECT_TRUE(eng::UiSystem::Get().BuildDrawList().vertices().empty());
}

TEST(SpritePainter, ShapesAreFilledInsideClearOutsideAndSoftAtTheEdge) {
    auto sprite = eng::Sprite::Create("test", 16, 16);
    eng::SpritePainter(*sprite).FillCircle({8, 8}, 5.3f, eng::Color(1, 0, 0, 1));
    EXPECT_EQ(sprite->GetPixel(8, 8), eng::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(sprite->GetPixel(1, 1).w, 0.0f);
    // Pixel centres are at + 0.5, so this one is (5.5, 0.5) from the circle's centre, a distance
    // of 5.523. Coverage falls linearly across the rim: 0.5 − (5.523 − 5.3) = 0.277.
    EXPECT_NEAR(sprite->GetPixel(13, 8).w, 0.277f, 0.01f);  // its centre is 0.22 outside the rim
    // Painting over blends: half-transparent blue over opaque red.
    eng::SpritePainter(*sprite).FillRect({0, 0}, {16, 16}, eng::Color(0, 0, 1, 0.5f));
    eng::Color mixed = sprite->GetPixel(8, 8);
    EXPECT_NEAR(mixed.x, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.z, 0.5f, 0.01f);
    // Alpha accumulates as 0.5 + 1 · (1 − 0.5) = 1, so painting with a translucent colour does not
    // make an opaque sprite see-through.
    EXPECT_FLOAT_EQ(mixed.w, 1.0f);

    auto star = eng::ProceduralSprites::Star(64);
    // Rows count upward from the bottom: 30 is near the middle, 2 near the lower edge and 55 near
    // the top.
    EXPECT_FLOAT_EQ(star->GetPixel(32, 30).w, 1.0f);
    EXPECT_FLOAT_EQ(star->GetPixel(32, 2).w, 0.0f);  // between the two lower tips
    EXPECT_GT(star->GetPixel(31, 55).w, 0.5f);       // near the top tip
}

}  // namespace
