/*
 * Checks playback of animation clips on scene objects. A clip holds curves bound to a child path
 * and a property; an Animation component plays it by name and writes the sampled values as frames
 * run. Most tests set the curves, call Play, run a known number of frames and compare the object
 * with the value at that time. At 60 frames a second, 30 frames are half a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/VectorExpect.hpp"

namespace {

using eng::Animation;
using eng::AnimationClip;
using eng::AnimationCurve;
using eng::BindingTarget;
using eng::Ref;
using eng::Vec3;

constexpr float kVecTol = 1e-4f;

// Rewrites a clip into a local-position move, the way the game builds them at run time.
void WriteMove(AnimationClip& clip, float seconds, Vec3 from, Vec3 to) {
    // Clearing drops curves of other properties too, so the clip ends up with exactly the three
    // position bindings.
    clip.ClearCurves();
    const char* names[] = {"localPosition.x", "localPosition.y", "localPosition.z"};
    for (int i = 0; i < 3; ++i) {
        // The empty path means the object that carries the Animation.
        clip.SetCurve("", names[i], AnimationCurve::EaseInOut(0, from[i], seconds, to[i]));
    }
}

// One object with an Animation and a still empty clip named "Move". The clip is shared, so curves
// written after AddClip are the ones played. No default clip is set here, so nothing starts by
// itself.
struct AnimScene {
    eng::HeadlessHost host{1.0 / 60.0};
    Ref<eng::SceneObject> object;
    Ref<Animation> anim;
    std::shared_ptr<AnimationClip> clip = AnimationClip::Create("Move");

    AnimScene() {
        host.LoadScene([&] {
            object = eng::SceneObject::Create("mover");
            anim = object->AddComponent<Animation>();
            anim->AddClip(clip);
        });
        host.Step();
    }
    Vec3 position() const { return object->transform()->localPosition(); }
};

TEST(Animation, APositionClipMovesFromStartToTargetInItsLength) {
    AnimScene s;
    WriteMove(*s.clip, 1.0f, {0, 0, 0}, {3, 6, -9});
    s.anim->SetClip(s.clip);
    ASSERT_TRUE(s.anim->Play("Move"));
    testsupport::ExpectNear(s.position(), {0, 0, 0},
                            kVecTol);  // the first values are written at once
    // Half of the 1 s clip. The ease is symmetric, so the object is exactly midway.
    s.host.RunFrames(30);
    testsupport::ExpectNear(s.position(), {1.5f, 3, -4.5f}, kVecTol);  // eased halfway
    EXPECT_TRUE(s.anim->IsPlaying("Move"));
    s.host.RunFrames(30);
    testsupport::ExpectNear(s.position(), {3, 6, -9}, kVecTol);
    EXPECT_FALSE(s.anim->IsPlaying());
    s.host.RunFrames(10);
    testsupport::ExpectNear(s.position(), {3, 6, -9}, kVecTol);  // and stays there
}

TEST(Animation, RewritingAClipReplacesItsOldCurves) {
    AnimScene s;
    s.clip->SetCurve("", "localScale.x", AnimationCurve::Linear(0, 1, 0.5f, 3));
    WriteMove(*s.clip, 0.5f, {0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(s.clip->bindings().size(), 3u);        // the scale curve went with the clear
    WriteMove(*s.clip, 0.5f, {0, 5, 0}, {0, 5, 0});  // same start and target: holds still
    EXPECT_EQ(s.clip->bindings().size(), 3u);
    s.anim->Play("Move");
    // 40 frames are about 0.67 s, safely past the end of the 0.5 s clip.
    s.host.RunFrames(40);
    testsupport::ExpectNear(s.position(), {0, 5, 0}, kVecTol);
    // The earlier scale curve would have ended at 3, so a scale of 1 shows it was really removed.
    EXPECT_EQ(s.object->transform()->localScale(), Vec3(1));

    // Setting a curve on a binding that exists replaces it; an empty curve removes it.
    s.clip->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 0.5f, -2));
    EXPECT_EQ(s.clip->bindings().size(), 3u);
    s.clip->SetCurve("", "localPosition.x", AnimationCurve());
    EXPECT_EQ(s.clip->bindings().size(), 2u);
    // With the x curve removed, playback must leave this 7 alone while y runs to -2.
    s.object->transform()->SetLocalPosition({7, 0, 0});
    s.anim->Play("Move");
    s.host.RunFrames(40);
    testsupport::ExpectNear(s.position(), {7, -2, 0}, kVecTol);

    EXPECT_FALSE(s.clip->SetCurve("", "position.q", AnimationCurve::Linear(0, 0, 1, 1)));
    // color.a is a valid property for images and texts, but not for a Transform, so the target
    // type decides.
    EXPECT_FALSE(s.clip->SetCurve("", BindingTarget::Transform, "color.a",
                                  AnimationCurve::Linear(0, 0, 1, 1)));
    EXPECT_TRUE(eng::Log::Contains("has no property 'color.a'"));
}

TEST(Animation, PlayRestartsStopHoldsAndLoopsWrap) {
    AnimScene s;
    WriteMove(*s.clip, 1.0f, {0, 0, 0}, {0, 0, 10});
    s.anim->Play("Move");
    s.host.RunFrames(30);
    s.anim->Play("Move");  // already playing: from the start again
    testsupport::ExpectNear(s.position(), {0, 0, 0}, kVecTol);
    s.host.RunFrames(15);
    s.anim->Stop();
    // Taken right after Stop, a quarter of a second into the move: stopping keeps the pose and
    // does not return to the start.
    Vec3 held = s.position();
    s.host.RunFrames(30);
    EXPECT_EQ(s.position(), held);
    EXPECT_FALSE(s.anim->IsPlaying());

    s.clip->SetWrapMode(eng::WrapMode::Loop);
    s.anim->Play("Move");
    s.host.RunFrames(75);  // 1.25 s: a quarter into the second round
    EXPECT_TRUE(s.anim->IsPlaying("Move"));
    // 75 frames wrap to 0.25 s, so the position must match the curve's own value there.
    EXPECT_NEAR(s.position().z, AnimationCurve::EaseInOut(0, 0, 1, 10).Evaluate(0.25f), 1e-3);

    EXPECT_FALSE(s.anim->Play("Missing"));
    // A failed Play leaves the running clip untouched.
    EXPECT_TRUE(s.anim->IsPlaying("Move"));
}

TEST(Animation, GameTimeByDefaultRealTimeOnRequest) {
    AnimScene s;
    WriteMove(*s.clip, 1.0f, {0, 0, 0}, {1, 0, 0});
    // Replaces the eased x curve with a straight one, so that x equals the seconds played.
    s.clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    eng::Time::SetTimeScale(0.5f);
    s.anim->Play("Move");
    s.host.RunFrames(30);
    // Half a second of real time at scale 0.5 is 0.25 s of game time.
    EXPECT_NEAR(s.position().x, 0.25f, 1e-3);
    s.anim->useUnscaledTime = true;
    // Playing again restarts at zero, so x now counts the full 0.5 s of unscaled time.
    s.anim->Play("Move");
    s.host.RunFrames(30);
    EXPECT_NEAR(s.position().x, 0.5f, 1e-3);
}

TEST(Animation, DefaultClipPlaysWhenActivatedAndDeactivationStopsIt) {
    eng::HeadlessHost host;
    auto pop = AnimationClip::Create("Pop");
    pop->SetCurve("", "localScale.x", AnimationCurve::Linear(0, 0, 0.5f, 1));
    Ref<Animation> anim;
    host.LoadScene([&] {
        Ref<eng::SceneObject> o = eng::SceneObject::Create("badge");
        // Deactivated before the component is added, so that setting the default clip does not
        // start it yet.
        o->SetActive(false);
        anim = o->AddComponent<Animation>();
        anim->AddClip(pop);
        anim->SetClip(pop);
    });
    host.Step();
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(anim->Play("Pop"));  // an inactive object cannot play
    anim->gameObject()->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("Pop"));
    // No frame has run since activation: the clip starts within SetActive and writes its first
    // value there.
    EXPECT_EQ(anim->transform()->localScale().x, 0.0f);
    host.RunFrames(6);
    // Six frames are 0.1 s of the 0.5 s clip, which puts the scale near 0.2.
    EXPECT_GT(anim->transform()->localScale().x, 0.1f);
    anim->gameObject()->SetActive(false);
    EXPECT_FALSE(anim->IsPlaying());
    // With this off, activating the object no longer starts the default clip.
    anim->playAutomatically = false;
    anim->gameObject()->SetActive(true);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST(Animation, CurvesReachChildrenByPathAndInterfaceProperties) {
    eng::HeadlessHost host;
    auto clip = AnimationClip::Create("Countdown");
    // Child names are joined by slashes, starting below the object that carries the Animation.
    clip->SetCurve("arm/hand", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90));
    clip->SetCurve("circle", BindingTarget::Image, "fillAmount",
                   AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("circle", BindingTarget::Image, "color.a",
                   AnimationCurve::Linear(0, 1, 1, 0.5f));
    clip->SetCurve("label", BindingTarget::Text, "color.a", AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("bar", BindingTarget::RectTransform, "localScale.x",
                   AnimationCurve::Linear(0, 0.2f, 1, 0.4f));
    // This path matches no child. Its curve must be skipped without disturbing the others.
    clip->SetCurve("no/such/child", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 5));
    Ref<Animation> anim;
    Ref<eng::Transform> hand;
    Ref<eng::Image> circle;
    Ref<eng::Text> label;
    Ref<eng::RectTransform> bar;
    host.LoadScene([&] {
        Ref<eng::Canvas> canvas = eng::Canvas::Create();
        anim = canvas->gameObject()->AddComponent<Animation>();
        anim->AddClip(clip);
        Ref<eng::SceneObject> arm = eng::SceneObject::Create("arm", canvas->transform());
        hand = eng::SceneObject::Create("hand", arm->transform())->transform();
        circle = eng::RectTransform::Create("circle", canvas->transform())
                     ->gameObject()
                     ->AddComponent<eng::Image>();
        label = eng::RectTransform::Create("label", canvas->transform())
                    ->gameObject()
                    ->AddComponent<eng::Text>();
        bar = eng::RectTransform::Create("bar", canvas->transform());
        // y and z differ from each other, so a curve that wrote more than x would be caught below.
        bar->SetLocalScale({0.2f, 1, 0});
    });
    host.Step();
    anim->Play("Countdown");
    host.RunFrames(30);
    // At the halfway point each value is the mean of its curve's ends, for example (1 + 0.5) / 2 =
    // 0.75 for the circle's alpha.
    EXPECT_NEAR(hand->localEulerAngles().z, 45, 1e-2);
    EXPECT_NEAR(circle->fillAmount(), 0.5f, 1e-3);
    EXPECT_NEAR(circle->color.w, 0.75f, 1e-3);
    EXPECT_NEAR(label->color.w, 0.5f, 1e-3);
    EXPECT_NEAR(bar->localScale().x, 0.3f, 1e-3);
    EXPECT_EQ(bar->localScale().y, 1.0f);  // only the horizontal scale moves
    EXPECT_EQ(bar->localScale().z, 0.0f);
    host.RunFrames(40);
    // 70 frames have run, past the 1 s end, so the last value is held exactly.
    EXPECT_EQ(circle->fillAmount(), 0.0f);
}

TEST(Animation, OneClipServesManyObjects) {
    eng::HeadlessHost host;
    auto wobble = AnimationClip::Create("Wobble");
    wobble->SetCurve("", "localScale.y", AnimationCurve::Linear(0, 1, 0.5f, 2));
    std::vector<Ref<eng::SceneObject>> pieces;
    host.LoadScene([] {});
    for (int i = 0; i < 3; ++i) {
        Ref<eng::SceneObject> piece = eng::SceneObject::Create("piece");
        Ref<Animation> a = piece->AddComponent<Animation>();
        a->AddClip(wobble);
        // The play position belongs to each Animation and not to the shared clip, otherwise a
        // later start would rewind the earlier pieces.
        a->Play("Wobble");
        pieces.push_back(piece);
        host.RunFrames(6);  // each starts a tenth of a second after the one before
    }
    // The scale grows by 1 in 30 frames. The first piece has run 18 frames and stands at 1.6; the
    // last has run 6 and stands at 1.2.
    EXPECT_NEAR(pieces[0]->transform()->localScale().y, 1.0f + 18.0f / 30.0f, 1e-3);
    EXPECT_NEAR(pieces[2]->transform()->localScale().y, 1.0f + 6.0f / 30.0f, 1e-3);
    // Removing one user of the clip must not stop the others.
    eng::Destroy(pieces[1]);
    host.RunFrames(30);
    // The two have now run 48 and 36 frames, both beyond the 30 of the clip, so the end value is
    // exact.
    EXPECT_EQ(pieces[0]->transform()->localScale().y, 2.0f);
    EXPECT_EQ(pieces[2]->transform()->localScale().y, 2.0f);
}

}  // namespace
