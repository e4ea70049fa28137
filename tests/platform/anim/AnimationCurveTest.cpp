/*
 * Checks curve evaluation at the keys, beyond them and between them, then the editing of the key
 * list. Values between two keys come from a parameterised table worked out from the Hermite
 * formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/anim/AnimationCurve.hpp"

namespace {

using eng::AnimationCurve;
using eng::Keyframe;

TEST(AnimationCurve, PassesThroughItsKeysAndHoldsBeyondThem) {
    // The Keyframe arguments are time, value, incoming slope and outgoing slope.
    AnimationCurve curve{Keyframe(0, 2, 0, 5), Keyframe(1, -1, 3, -2), Keyframe(3, 4, 1, 0)};
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(-10), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(10), 4);
    // A NaN time falls back to the first key's value instead of spreading NaN to the caller.
    EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 2);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(AnimationCurve{Keyframe(2, 7)}.Evaluate(0), 7);
}

struct Between {
    Keyframe a, b;
    float t, expected;
};

class CurveBetweenKeys : public ::testing::TestWithParam<Between> {};

TEST_P(CurveBetweenKeys, FollowsTheHermiteSplineOfValuesAndSlopes) {
    // With flat ends from 0 to 1 at s = 0.25, only the p1 term remains: −2 · 0.015625 + 3 · 0.0625
    // = 0.15625. For the hump, s = 0.5 and dt = 2, so each slope term gives 0.125 · 2 · 4 = 1,
    // adding up to 2.
    const Between& c = GetParam();
    EXPECT_NEAR(AnimationCurve({c.a, c.b}).Evaluate(c.t), c.expected, 1e-5);
}

// h(s) = (2s³ − 3s² + 1)·p0 + (s³ − 2s² + s)·dt·m0 + (−2s³ + 3s²)·p1 + (s³ − s²)·dt·m1
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveBetweenKeys,
    ::testing::Values(
        Between{Keyframe(0, 0), Keyframe(1, 1), 0.5f, 0.5f},       // flat ends: ease
        Between{Keyframe(0, 0), Keyframe(1, 1), 0.25f, 0.15625f},  // slow start
        Between{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0), 0.25f,
                0.25f},                                          // matching slopes: a line
        Between{Keyframe(2, 10), Keyframe(4, 20), 3.0f, 15.0f},  // time offset and length 2
        Between{Keyframe(0, 0, 0, 4), Keyframe(2, 0, -4, 0), 1.0f, 2.0f},  // up and back: a hump
        Between{Keyframe(0, 5, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 9), 0.9f,
                5.0f}));  // an infinite tangent steps

TEST(AnimationCurve, KeysAreKeptInTimeOrderAndBadKeysAreRefused) {
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10)});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].time, 1);
    // The result is the index of the key in time order.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), 1);  // same time replaces
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 99);
    EXPECT_EQ(curve.AddKey(Keyframe(std::nanf(""), 1)), -1);
    // An infinite value is refused with -1, although an infinite slope is allowed and makes a
    // step.
    EXPECT_EQ(curve.AddKey(Keyframe(3, std::numeric_limits<float>::infinity())), -1);
    curve.RemoveKey(0);
    // Index 7 is out of range and ignored, so only the key at time 0 has gone.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.endTime(), 2);
    // A quarter of the way from 1 to 5 is 2.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 2, 5).Evaluate(0.5f), 2);
}

}  // namespace
