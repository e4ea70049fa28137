/*
 * Drives animator state machines frame by frame in a headless host and checks which state they are
 * in. Each state plays a clip that pins the object to its own height, so the state's name and the
 * clip's effect on the transform can be checked apart. The tests set boolean parameters, step the
 * host so the machine can react, then read the state back. Parameters keep their value until set
 * again, so later steps build on earlier ones and the order of calls matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::Animator;
using eng::AnimatorController;
using eng::Ref;

// The curve is flat over its one second, so the height read back names the clip whatever moment of
// it was sampled.
std::shared_ptr<AnimationClip> Height(const char* name, float y, eng::WrapMode wrap) {
    auto clip = AnimationClip::Create(name, wrap);
    clip->SetCurve("", "localPosition.y", AnimationCurve::Constant(0, 1, y));
    return clip;
}

// A hostage: idle → cheer on "Win" → run on "Kos" → jump on "Zipla" → sit on "Oturma".
std::shared_ptr<AnimatorController> Hostage() {
    auto c = AnimatorController::Create();
    // Parameters and states come before the transitions that name them: AddTransition refuses an
    // unknown name and returns false, which is not checked here.
    for (const char* p : {"Win", "Kos", "Zipla", "Oturma"})
        c->AddParameter(p);
    // The first state added is the one the machine starts in; nothing else marks Idle as the
    // default.
    c->AddState("Idle", Height("idle", 0, eng::WrapMode::Loop));
    c->AddState("Cheer", Height("cheer", 1, eng::WrapMode::Loop));
    c->AddState("Run", Height("run", 2, eng::WrapMode::Loop));
    c->AddState("Jump", Height("jump", 3, eng::WrapMode::Once));
    c->AddState("Sit", Height("sit", 4, eng::WrapMode::Once));
    c->AddTransition("Idle", "Cheer", {{"Win", true}});
    c->AddTransition("Cheer", "Run", {{"Kos", true}});
    c->AddTransition("Run", "Jump", {{"Zipla", true}});
    c->AddTransition("Jump", "Sit", {{"Oturma", true}});
    return c;
}

// Loads one object with the controller and runs a frame, so a test begins with the machine already
// settled in Idle.
struct HostageScene {
    eng::HeadlessHost host;
    Ref<Animator> animator;
    HostageScene() {
        host.LoadScene([&] {
            animator = eng::SceneObject::Create("hostage")->AddComponent<Animator>();
            animator->SetController(Hostage());
        });
        host.Step();
    }
    float y() const { return animator->transform()->localPosition().y; }
};

TEST(Animator, FollowsItsBooleanParameters) {
    HostageScene s;
    EXPECT_EQ(s.animator->currentState(), "Idle");
    s.animator->SetBool("Kos", true);  // no transition from Idle on "Kos"
    s.host.RunFrames(3);
    EXPECT_EQ(s.animator->currentState(), "Idle");
    EXPECT_EQ(s.y(), 0);

    // "Kos" is still true from above and taking a transition does not use it up, so the second
    // step below goes on to Run with no further SetBool.
    s.animator->SetBool("Win", true);
    s.host.Step();
    // Cheer's own exit ("Kos") already holds, but one transition per frame.
    EXPECT_EQ(s.animator->currentState(), "Cheer");
    EXPECT_EQ(s.y(), 1);
    s.host.Step();
    EXPECT_EQ(s.animator->currentState(), "Run");
    EXPECT_EQ(s.y(), 2);

    s.animator->SetBool("Zipla", true);
    s.host.Step();
    EXPECT_TRUE(s.animator->IsInState("Jump"));
    s.host.RunFrames(90);  // a clip that plays once holds at its end inside its state
    EXPECT_TRUE(s.animator->IsInState("Jump"));
    EXPECT_EQ(s.y(), 3);

    s.animator->SetBool("Oturma", true);
    s.host.Step();
    EXPECT_EQ(s.animator->currentState(), "Sit");
    EXPECT_EQ(s.y(), 4);
    // Dropping a condition does not walk back: there is no transition for it.
    s.animator->SetBool("Win", false);
    s.host.RunFrames(3);
    EXPECT_EQ(s.animator->currentState(), "Sit");
}

TEST(Animator, ConditionsMustAllHoldAndExitTimesWait) {
    auto c = AnimatorController::Create();
    c->AddParameter("A");
    c->AddParameter("B", true);
    c->AddState("Start", Height("start", 0, eng::WrapMode::Once));
    c->AddState("Both", Height("both", 1, eng::WrapMode::Once));
    c->AddState("Late", Height("late", 2, eng::WrapMode::Once));
    // B starts out true, so setting A alone leaves this transition waiting; it fires once B is
    // cleared as well.
    c->AddTransition("Start", "Both", {{"A", true}, {"B", false}});
    c->AddTransition("Both", "Late", {}, 1.0f);  // once Both's one-second clip has played
    // With frames of 0.1 s, eight frames in Both make 0.8 s, short of the exit time, and three
    // more make 1.1 s, past it. The counts stay clear of exactly 1.0 s, where rounding could
    // decide the result.
    eng::HeadlessHost host(0.1);
    Ref<Animator> a;
    host.LoadScene([&] {
        a = eng::SceneObject::Create("m")->AddComponent<Animator>();
        a->SetController(c);
    });
    EXPECT_TRUE(a->GetBool("B"));  // the default
    a->SetBool("A", true);
    host.RunFrames(2);
    EXPECT_EQ(a->currentState(), "Start");
    a->SetBool("B", false);
    host.Step();
    EXPECT_EQ(a->currentState(), "Both");
    host.RunFrames(8);
    EXPECT_EQ(a->currentState(), "Both");
    host.RunFrames(3);
    EXPECT_EQ(a->currentState(), "Late");
}

TEST(Animator, AnyStateTransitionsRestartsAndUnknownNames) {
    auto c = Hostage();
    c->AddParameter("Dead");
    c->AddState("Fall", Height("fall", -1, eng::WrapMode::Once));
    c->AddAnyStateTransition("Fall", {{"Dead", true}});
    HostageScene s;
    // Replaces the controller the scene was built with by the one extended with "Dead" and Fall.
    s.animator->SetController(c);
    s.animator->SetBool("Win", true);
    s.host.Step();
    EXPECT_EQ(s.animator->currentState(), "Cheer");
    s.animator->SetBool("Dead", true);
    s.host.Step();
    EXPECT_EQ(s.animator->currentState(), "Fall");
    s.host.RunFrames(3);  // "any state" never re-enters the state it leads to
    EXPECT_EQ(s.animator->currentState(), "Fall");

    // An unknown parameter is logged and not created: reading it back still gives false.
    s.animator->SetBool("Nope", true);
    EXPECT_TRUE(eng::Log::Contains("no parameter 'Nope'"));
    EXPECT_FALSE(s.animator->GetBool("Nope"));
    // The first call fails on its target state, the second on its parameter, though both of its
    // states exist.
    EXPECT_FALSE(c->AddTransition("Idle", "Nowhere", {}));
    EXPECT_FALSE(c->AddTransition("Idle", "Run", {{"Missing", true}}));

    // Reactivated, the machine starts over in its default state; parameters are kept.
    s.animator->gameObject()->SetActive(false);
    s.animator->gameObject()->SetActive(true);
    EXPECT_EQ(s.animator->currentState(), "Idle");
    EXPECT_TRUE(s.animator->GetBool("Dead"));
    // "Win" and "Dead" are both still true, so Idle could also leave for Cheer; landing in Fall
    // shows that the any-state transition goes first.
    s.host.Step();
    EXPECT_EQ(s.animator->currentState(), "Fall");
}

}  // namespace
