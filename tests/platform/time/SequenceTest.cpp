/*
 * Runs coroutine sequences and delayed calls on a component under a headless host whose 0.1 s
 * frames are advanced by hand, so the expected frame for each event can be worked out. Starting a
 * sequence runs it up to its first wait; after that it moves only when the host steps. The
 * coroutines append to a log or bump a counter, and the tests compare these after a known number
 * of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/time/Sequence.hpp"
#include "platform/time/Time.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Sequence;

struct Waiter : eng::Component {
    std::vector<std::string> log;
    // Negative until the wait ends, so an unfinished wait cannot pass for a real time.
    double finishedAtReal = -1.0;

    Sequence WaitThenNote(float seconds) {
        log.push_back("begin");
        co_await eng::WaitSeconds{seconds};
        log.push_back("waited");
        finishedAtReal = eng::Time::unscaledTime();
    }
    Sequence Steps() {
        co_await eng::NextFrame{};
        log.push_back("frame");
        co_await eng::NextFixedStep{};
        log.push_back("fixed");
        co_await eng::EndOfFrame{};
        log.push_back("end");
    }
    Sequence Parent() {
        co_await WaitThenNote(0.2f);
        log.push_back("parent");
    }
    Sequence Throws() {
        co_await eng::NextFrame{};
        throw std::runtime_error("sequence failed");
    }
    // Counts before it waits, so starting it already makes the count 1. The int behind ticks must
    // outlive the last resume.
    Sequence Forever(int* ticks) {
        while (true) {
            ++*ticks;
            co_await eng::NextFrame{};
        }
    }
};

struct SequenceFixture : ::testing::Test {
    eng::HeadlessHost host{0.1};
    Ref<Waiter> w;
    void SetUp() override {
        host.LoadScene([this] { w = SceneObject::Create("w")->AddComponent<Waiter>(); });
    }
};

TEST_F(SequenceFixture, GameTimeWaitTakesTwiceTheRealTimeAtHalfScale) {
    eng::Time::SetTimeScale(0.5f);
    w->StartSequence(w->WaitThenNote(1.0f));
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin"}));  // runs to its first wait at once
    // At half scale a 0.1 s frame adds 0.05 s of game time, so the 1.0 s wait needs about 20
    // frames, or 2.0 s of real time. 40 frames leave ample room, and the tolerance below allows
    // one frame of rounding.
    host.RunFrames(40);
    ASSERT_EQ(w->log.size(), 2u);
    EXPECT_NEAR(w->finishedAtReal, 2.0, 0.1 + 1e-6);
}

TEST_F(SequenceFixture, FrameFixedAndEndOfFrameWaits) {
    w->StartSequence(w->Steps());
    host.Step();
    EXPECT_EQ(w->log, (std::vector<std::string>{"frame"}));
    // The fixed-step wait began during the first step's frame phase, so it is met only in this
    // step, whose end then also satisfies the last wait.
    host.Step();
    EXPECT_EQ(w->log, (std::vector<std::string>{"frame", "fixed", "end"}));
}

TEST_F(SequenceFixture, NestedSequenceRunsToItsEndFirst) {
    w->StartSequence(w->Parent());
    host.RunFrames(5);
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "waited", "parent"}));
}

TEST_F(SequenceFixture, StoppedOneByOneAndByDeactivationAndDestruction) {
    int a = 0, b = 0;
    auto ha = w->StartSequence(w->Forever(&a));
    w->StartSequence(w->Forever(&b));
    host.RunFrames(3);
    w->StopSequence(ha);
    host.RunFrames(3);
    // One tick at the start plus three frames makes 4. The other sequence runs three frames more
    // and reaches 7.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
    w->gameObject()->SetActive(false);
    host.RunFrames(3);
    EXPECT_EQ(b, 7);
    w->gameObject()->SetActive(true);
    int c = 0;
    w->StartSequence(w->Forever(&c));
    host.Step();
    eng::Destroy(w->gameObject());
    host.RunFrames(3);
    EXPECT_EQ(c, 2);
    // Nothing is left in the scheduler, neither the sequence stopped by handle nor those ended by
    // deactivation and destruction.
    EXPECT_EQ(host.engine().scheduler().RunningCount(), 0u);
}

TEST_F(SequenceFixture, ExceptionIsLoggedWithOwner) {
    eng::Log::ClearCaptured();
    w->StartSequence(w->Throws());
    host.RunFrames(2);
    EXPECT_TRUE(eng::Log::Contains("Waiter on 'w' threw in a sequence: sequence failed"));
    // A sequence that throws is dropped, not resumed again.
    EXPECT_EQ(host.engine().scheduler().RunningCount(), 0u);
}

TEST_F(SequenceFixture, DelayedCallsRunOnceAndCanBeCancelled) {
    int kept = 0, cancelled = 0;
    w->Invoke([&] { ++kept; }, 0.25f, "kept");
    w->Invoke([&] { ++cancelled; }, 0.25f, "dropped");
    EXPECT_TRUE(w->IsInvoking("dropped"));
    w->CancelInvoke("dropped");
    EXPECT_FALSE(w->IsInvoking("dropped"));
    // Two frames reach 0.2 s, short of the 0.25 s delay; the third reaches 0.3 s and fires the
    // call.
    host.RunFrames(2);
    EXPECT_EQ(kept, 0);
    host.RunFrames(1);
    EXPECT_EQ(kept, 1);
    host.RunFrames(5);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(cancelled, 0);
}

}  // namespace
