/*
 * Runs the demo scene without a window and checks what a player would see change. SetUp loads the
 * scene and runs two frames, so each test starts with a scene that is already running. Taps go in
 * through the host's input and come out as the title text; the panel and the effect showcase are
 * checked by letting simulated time pass.
 */
#include <gtest/gtest.h>

#include "content/demo/DemoInterface.hpp"
#include "content/demo/DemoScene.hpp"
#include "content/demo/EffectShowcase.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace eng {
namespace {

// The demo runs headless like the game: its button, panel and effects work without a window.
class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.LoadScene([] { content::BuildDemoScene(); }, "demo");
        host.RunFrames(2);
    }
    // Looks the path up below the Canvas object. The checks are EXPECT because gtest's fatal
    // ASSERT macros cannot be used in a function that returns a value.
    Ref<RectTransform> Rect(const char* path) {
        Ref<SceneObject> canvas = FindObject("Canvas");
        EXPECT_TRUE(canvas);
        Ref<Transform> t = canvas->transform()->Find(path);
        EXPECT_TRUE(t);
        return t ? t->GetComponent<RectTransform>() : Ref<RectTransform>();
    }

    HeadlessHost host{1.0 / 60.0};
};

TEST_F(DemoSceneTest, TappingTheButtonChangesTheTitle) {
    ASSERT_TRUE(Camera::main());
    Ref<Text> title = Rect("Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, content::DemoInterface::kTitle);
    auto corners = Rect("Button")->GetScreenCorners();
    // Corners 0 and 2 are opposite each other, so their average is the middle of the button.
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    for (int tap = 1; tap <= 2; ++tap) {
        host.input().PressAt(centre);
        // Puts the press and the release in separate input frames, as a real tap would.
        host.input().NextFrame();
        host.input().ReleaseAt(centre);
        host.RunFrames(3);
    }
    EXPECT_EQ(title->text, "Tapped 2 times");
    // A press elsewhere is not a tap.
    host.input().PressAt(Vec2(10.0f, 600.0f));
    host.input().NextFrame();
    host.input().ReleaseAt(Vec2(10.0f, 600.0f));
    host.RunFrames(3);
    EXPECT_EQ(title->text, "Tapped 2 times");
}

TEST_F(DemoSceneTest, PanelSlidesAndEffectsTakeTurns) {
    Ref<RectTransform> panel = Rect("Panel");
    Ref<content::EffectShowcase> showcase = FindObjectOfType<content::EffectShowcase>();
    ASSERT_TRUE(showcase);
    Ref<ParticleEffect> effect = showcase->GetComponent<ParticleEffect>();
    EXPECT_EQ(showcase->current(), "confetti");
    EXPECT_GT(effect->particleCount(), 0);
    float x0 = panel->anchoredPosition().x;
    host.RunSeconds(0.75);
    EXPECT_GT(panel->anchoredPosition().x, x0 + 50.0f);
    // With the 0.75 seconds above, more than one full interval has passed since loading, so the
    // showcase has moved on to its second effect. The same ParticleEffect component is still the
    // one playing.
    host.RunSeconds(showcase->interval);
    EXPECT_EQ(showcase->current(), "blood spray");
    EXPECT_TRUE(effect->isPlaying());
}

}  // namespace
}  // namespace eng
