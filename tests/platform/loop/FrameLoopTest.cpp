/*
 * Checks how real frame time becomes game time and physics steps. A headless host feeds frames of
 * a fixed length, and the tests set the time scale or the physics step, run some frames, then
 * compare the clocks or the number of callbacks a component has counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app/HeadlessHost.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/time/Time.hpp"

namespace {

using eng::SceneObject;

struct StepCounter : eng::Component {
    int fixed = 0;
    int frames = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++frames; }
};

class PhysicsStepsPerSecond : public ::testing::TestWithParam<float> {};

// The step shrinks with the scale, so the two cancel out. At scale 0.5, 60 frames give 0.5 s of
// game time in steps of 0.01 s: 50. The exact count after 180 frames shows that no step is lost or
// gained to rounding.
TEST_P(PhysicsStepsPerSecond, FiftyPerRealSecondWhenStepFollowsScale) {
    const float scale = GetParam();
    eng::HeadlessHost host(1.0 / 60.0);
    eng::Ref<StepCounter> counter;
    host.LoadScene([&] { counter = SceneObject::Create("c")->AddComponent<StepCounter>(); });
    eng::Time::SetTimeScale(scale);
    eng::Time::SetFixedDeltaTime(0.02f * scale);
    host.RunFrames(60);
    EXPECT_EQ(counter->fixed, 50);
    host.RunFrames(120);
    EXPECT_EQ(counter->fixed, 150);
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsStepsPerSecond, ::testing::Values(1.0f, 0.5f, 0.1f));

TEST(FrameLoop, RealFrameTimeIsCappedAtAThirdOfASecond) {
    // Frames of 2 s are far over the cap, so both clocks may advance by a third of a second only.
    eng::HeadlessHost host(2.0);
    host.LoadScene([] {});
    host.Step();
    EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_NEAR(eng::Time::time(), 1.0f / 3.0f, 1e-6);
}

TEST(FrameLoop, TooManyStepsInOneFrameSkipTheClockWithAWarning) {
    eng::HeadlessHost host(0.25);
    eng::Ref<StepCounter> counter;
    host.LoadScene([&] { counter = SceneObject::Create("c")->AddComponent<StepCounter>(); });
    eng::Time::SetFixedDeltaTime(0.0001f);  // 2,500 steps due per frame
    // Earlier log lines must go, since the warning is counted below: once for all three frames,
    // not once per frame.
    eng::Log::ClearCaptured();
    host.RunFrames(3);
    EXPECT_EQ(counter->fixed, 3 * eng::Engine::kMaxFixedStepsPerFrame);
    const auto lines = eng::Log::Captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("physics: more than 400 steps") != std::string::npos;
                            }),
              1);
}

TEST(FrameLoop, TimeScaleSlowsTheGameClock) {
    eng::HeadlessHost host(0.1);
    host.LoadScene([] {});
    // Ten frames of 0.1 s make 1 s of real time but 0.5 s of game time, 0.05 s per frame.
    eng::Time::SetTimeScale(0.5f);
    host.RunFrames(10);
    EXPECT_NEAR(eng::Time::time(), 0.5f, 1e-5);
    EXPECT_NEAR(eng::Time::unscaledTime(), 1.0f, 1e-5);
    EXPECT_NEAR(eng::Time::deltaTime(), 0.05f, 1e-6);
}

TEST(FrameLoop, NonFiniteTimeScaleIsIgnored) {
    eng::HeadlessHost host(0.1);
    host.LoadScene([] {});
    eng::Time::SetTimeScale(0.5f);
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        eng::Time::SetTimeScale(bad);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    }
    // A NaN that reached the clock would stay in every later sum, so the frames are run to show
    // that time still adds up to 10 * 0.1 * 0.5.
    host.RunFrames(10);
    EXPECT_NEAR(eng::Time::time(), 0.5f, 1e-5);
}

}  // namespace
