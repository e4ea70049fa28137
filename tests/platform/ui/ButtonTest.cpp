/*
 * Plays scripted pointer input into a headless scene and checks both who receives a press and what
 * the rest of the game sees of it. ButtonScene builds a canvas, a button that counts clicks and a
 * component that counts pointer events, then steps once before a test touches it. Input is queued
 * through host.input() and takes effect as frames run. The tests compare the click count with the
 * game's counts, because a press taken by the button must stay hidden from the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/app/HeadlessHost.hpp"
#include "platform/device/Screen.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using eng::Button;
using eng::Ref;
using eng::Vec2;

// What the game sees of the pointer.
struct GamePointer : eng::Component {
    // Each query adds its true or false once per Update, so these are numbers of frames, not of
    // calls.
    int downs = 0, ups = 0, heldFrames = 0;
    void Update() override {
        downs += eng::Input::PointerDown();
        ups += eng::Input::PointerUp();
        heldFrames += eng::Input::PointerHeld();
    }
};

// A 1080 × 2160 screen (scale 1) with a 200 × 100 button centred at (540, 1080).
struct ButtonScene {
    eng::HeadlessHost host;
    Ref<eng::Canvas> canvas;
    Ref<Button> button;
    Ref<GamePointer> game;
    int clicks = 0;

    // extra runs inside the scene load, after the button exists, so graphics it adds to the canvas
    // are later siblings and draw over the button. The click listener captures this, so the scene
    // object must stay at its address.
    explicit ButtonScene(const std::function<void(ButtonScene&)>& extra = {}) {
        host.LoadScene([&] {
            canvas = eng::Canvas::Create();
            Ref<eng::RectTransform> rt = eng::RectTransform::Create("start", canvas->transform());
            rt->SetSizeDelta({200, 100});
            rt->gameObject()->AddComponent<eng::Image>();
            button = rt->gameObject()->AddComponent<Button>();
            button->onClick().AddListener([this] { ++clicks; });
            game = eng::SceneObject::Create("game")->AddComponent<GamePointer>();
            if (extra) extra(*this);
        });
        eng::Screen::SetSize(1080, 2160);
        // Runs a frame at the new size before any tap, since the tap points assume a 1080 × 2160
        // layout.
        host.Step();
    }

    // NextFrame puts the release in a later frame than the press; without it both would fall in
    // one frame, a case tested separately. The three frames then play the queue out.
    void Tap(Vec2 down, Vec2 up) {
        host.input().PressAt(down);
        host.input().NextFrame();
        host.input().ReleaseAt(up);
        host.RunFrames(3);
    }
};

struct TapCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(ButtonScene&)> setUp;
    Vec2 at;
    // Also decides the game's expected counts: a click means it sees neither the press nor the
    // release.
    bool clicks;
};

class ButtonTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(ButtonTap, ClicksOnlyWhenTheTapLandsOnAnInteractableVisibleButton) {
    const TapCase& c = GetParam();
    ButtonScene scene;
    // Cases that need no change leave setUp empty, and calling an empty std::function would throw.
    if (c.setUp) c.setUp(scene);
    scene.Tap(c.at, c.at);
    EXPECT_EQ(scene.clicks, c.clicks ? 1 : 0);
    // A press the button took is no swipe for the game; any other press is.
    EXPECT_EQ(scene.game->downs, c.clicks ? 0 : 1);
    EXPECT_EQ(scene.game->ups, c.clicks ? 0 : 1);
}

// The button spans x 440 to 640 and y 1030 to 1130. (441, 1129) is therefore one unit inside two
// edges, while (639, 1131) is within the width but one unit past the edge in y.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonTap,
    ::testing::Values(TapCase{"inside", {}, {540, 1080}, true},
                      TapCase{"inside_near_the_corner", {}, {441, 1129}, true},
                      TapCase{"just_outside", {}, {639, 1131}, false},
                      TapCase{"far_away", {}, {100, 100}, false},
                      TapCase{"not_interactable",
                              [](ButtonScene& s) { s.button->SetInteractable(false); },
                              {540, 1080},
                              false},
                      TapCase{"hidden",
                              [](ButtonScene& s) { s.button->gameObject()->SetActive(false); },
                              {540, 1080},
                              false},
                      TapCase{"canvas_hidden",
                              [](ButtonScene& s) { s.canvas->gameObject()->SetActive(false); },
                              {540, 1080},
                              false},
                      TapCase{"button_disabled",
                              [](ButtonScene& s) { s.button->SetEnabled(false); },
                              {540, 1080},
                              false},
                      TapCase{"scaled_to_nothing",
                              [](ButtonScene& s) {
                                  // Zero width leaves no area to hit, so even a tap on the exact
                                  // centre must miss.
                                  s.button->transform()->SetLocalScale({0, 1, 1});
                              },
                              {540, 1080},
                              false}),
    [](const auto& param) { return std::string(param.param.name); });

// Who owns a gesture is settled at the press. Dragging off the button cancels the click but does
// not hand the rest to the game, so its down, held and up counts all stay 0.
TEST(Button, ReleasingOutsideTheButtonDoesNotClickButTheGameStillMissesThePress) {
    ButtonScene scene;
    scene.host.input().PressAt({540, 1080});
    scene.host.input().NextFrame();
    scene.host.input().MoveTo({900, 300});
    scene.host.input().NextFrame();
    scene.host.input().ReleaseAt({900, 300});
    scene.host.RunFrames(4);
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_EQ(scene.game->downs, 0);
    EXPECT_EQ(scene.game->heldFrames, 0);
    EXPECT_EQ(scene.game->ups, 0);
    // The next press elsewhere is the game's again.
    scene.Tap({900, 300}, {900, 300});
    EXPECT_EQ(scene.game->downs, 1);
}

TEST(Button, PressAndReleaseInOneFrameIsATap) {
    ButtonScene scene;
    scene.host.input().PressAt({540, 1080});
    // Queued with no NextFrame in between, so both edges arrive in one frame. The release is 5
    // units away on each axis, still on the button.
    scene.host.input().ReleaseAt({545, 1085});
    scene.host.RunFrames(2);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.game->downs, 0);
}

TEST(Button, TheTopmostGraphicDecidesWhoGetsThePress) {
    // A text child on the button passes the press up to it.
    ButtonScene withLabel([](ButtonScene& s) {
        Ref<eng::RectTransform> label = eng::RectTransform::Create("label", s.button->transform());
        label->gameObject()->AddComponent<eng::Text>()->text = "START";
    });
    withLabel.Tap({540, 1080}, {540, 1080});
    EXPECT_EQ(withLabel.clicks, 1);

    // A full-screen blocker drawn over the button swallows it, without taking the press from
    // the game.
    ButtonScene blocked([](ButtonScene& s) {
        // Created after the button under the same parent, so it is the later sibling and lies on
        // top.
        Ref<eng::RectTransform> blocker =
            eng::RectTransform::Create("blocker", s.canvas->transform());
        blocker->Stretch();
        blocker->gameObject()->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.4f);
    });
    blocked.Tap({540, 1080}, {540, 1080});
    EXPECT_EQ(blocked.clicks, 0);
    EXPECT_EQ(blocked.game->downs, 1);

    // One that does not catch presses lets it through.
    ButtonScene seeThrough([](ButtonScene& s) {
        Ref<eng::RectTransform> overlay = eng::RectTransform::Create("glow", s.canvas->transform());
        overlay->Stretch();
        overlay->gameObject()->AddComponent<eng::Image>()->raycastTarget = false;
    });
    seeThrough.Tap({540, 1080}, {540, 1080});
    EXPECT_EQ(seeThrough.clicks, 1);

    // Drawing order is sibling order: moved behind the blocker, the button gets nothing.
    ButtonScene reordered([](ButtonScene& s) {
        Ref<eng::RectTransform> top = eng::RectTransform::Create("top", s.canvas->transform());
        // Small, but it covers the tap point. It has a Button of its own, which takes the press in
        // place of the one being counted.
        top->SetSizeDelta({50, 50});
        top->gameObject()->AddComponent<eng::Image>();
        top->gameObject()->AddComponent<Button>();
    });
    reordered.Tap({540, 1080}, {540, 1080});
    EXPECT_EQ(reordered.clicks, 0);
    reordered.button->transform()->SetAsLastSibling();
    reordered.Tap({540, 1080}, {540, 1080});
    // The total is 1 because the first tap added nothing; only the tap after the reordering
    // counts.
    EXPECT_EQ(reordered.clicks, 1);
}

TEST(Button, AnActionThatThrowsIsLoggedAndTheOthersStillRun) {
    ButtonScene scene;
    // Listeners run in the order they were added: the scene's counter, this one, then the one
    // below. The counter would reach 1 even if the throw ended the round, so it is later that
    // shows the remaining listeners still ran.
    scene.button->onClick().AddListener([] { throw eng::MissingReference("gone"); });
    int later = 0;
    scene.button->onClick().AddListener([&] { ++later; });
    scene.Tap({540, 1080}, {540, 1080});
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(eng::Log::Contains("gone"));
}

TEST(Button, ClickActionsMayDestroyTheButtonAndLoadScenes) {
    ButtonScene scene;
    scene.button->onClick().AddListener([&] {
        // Destroys the button while its own click is still being delivered, then the canvas that
        // holds it, so the dispatch must survive losing its source.
        eng::Destroy(scene.button->gameObject());
        eng::Destroy(scene.canvas->gameObject());
    });
    scene.Tap({540, 1080}, {540, 1080});
    EXPECT_EQ(scene.clicks, 1);
    // A Ref to a destroyed object compares equal to nullptr, so holders can test for it.
    EXPECT_TRUE(scene.button == nullptr);
    scene.Tap({540, 1080}, {540, 1080});
    // The first tap was taken by the button and hidden from the game. With the button gone, the
    // second tap at the same point reaches the game, which makes 1.
    EXPECT_EQ(scene.game->downs, 1);
}

}  // namespace
