/*
 * Checks scalar and vector helpers against values worked out by hand: interpolation, wrapping,
 * angle differences, stepping towards a target, turning between vectors, normalising and
 * projecting. Many cases feed in NaN, infinity, zero vectors or zero lengths, where a definite
 * finite answer is expected. Results that pass through rounding get a tolerance, while values that
 * should come back untouched, such as a reached target, are compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/MathUtil.hpp"

#include "support/VectorExpect.hpp"

namespace eng {
namespace {

using testsupport::ExpectNear;

TEST(ScalarMath, ClampsWrapsAndAngles) {
    EXPECT_FLOAT_EQ(3.0f, math::Lerp(2.0f, 4.0f, 0.5f));
    EXPECT_FLOAT_EQ(4.0f, math::Lerp(2.0f, 4.0f, 7.0f));
    EXPECT_FLOAT_EQ(2.0f, math::Lerp(2.0f, 4.0f, -1.0f));
    // NaN has to clamp to 0, which gives the start value; a NaN result would spread into whatever
    // uses it.
    EXPECT_FLOAT_EQ(2.0f, math::Lerp(2.0f, 4.0f, NAN));
    EXPECT_FLOAT_EQ(6.0f, math::LerpUnclamped(2.0f, 4.0f, 2.0f));
    EXPECT_FLOAT_EQ(0.25f, math::InverseLerp(2.0f, 6.0f, 3.0f));
    EXPECT_FLOAT_EQ(1.0f, math::InverseLerp(2.0f, 6.0f, 9.0f));
    // Equal ends would divide by zero, so the answer is fixed at 0.
    EXPECT_FLOAT_EQ(0.0f, math::InverseLerp(2.0f, 2.0f, 3.0f));

    struct Wrap {
        float t, length, out;
    };
    // -30 + 360 = 330 and 725 - 720 = 5. Adding -1e-9 to 360 rounds to 360 itself in float, which
    // lies outside the half-open range, so 0 is expected. A zero length and a NaN also give 0.
    const Wrap wraps[] = {{-30, 360, 330}, {720, 360, 0}, {725, 360, 5},  {-1e-9f, 360, 0},
                          {0.5f, 0, 0},    {NAN, 360, 0}, {2.5f, 1, 0.5f}};
    for (const Wrap& w : wraps) {
        const float r = math::Repeat(w.t, w.length);
        EXPECT_FLOAT_EQ(w.out, r) << w.t << " mod " << w.length;
    }

    // 10 - 350 = -340, and one full turn more gives 20.
    EXPECT_FLOAT_EQ(20.0f, math::DeltaAngle(350, 10));
    EXPECT_FLOAT_EQ(-20.0f, math::DeltaAngle(10, 350));
    // 540 wraps to exactly half a turn, which is reported as +180 and not -180.
    EXPECT_FLOAT_EQ(180.0f, math::DeltaAngle(0, 540));
    // The short way round, so past 360 rather than back through 180.
    EXPECT_FLOAT_EQ(360.0f, math::LerpAngle(350, 10, 0.5f));
    // The factor clamps to 1, giving 350 + 20 = 370; the result is not wrapped back to 10.
    EXPECT_FLOAT_EQ(370.0f, math::LerpAngle(350, 10, 4.0f));
}

TEST(ScalarMath, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(1.5f, math::MoveTowards(1.0f, 3.0f, 0.5f));
    EXPECT_FLOAT_EQ(3.0f, math::MoveTowards(1.0f, 3.0f, 5.0f));
    EXPECT_FLOAT_EQ(-2.5f, math::MoveTowards(-2.0f, -3.0f, 0.5f));

    // The target is 5 away, so a step of 2 covers two fifths of (3, 4, 0).
    ExpectNear({1.2f, 1.6f, 0}, math::MoveTowards(Vec3(0.0f), {3, 4, 0}, 2.0f));
    const Vec3 target{3, 4, 0};
    EXPECT_EQ(target, math::MoveTowards({1, 1, 0}, target, 10.0f));
    // At the target the distance is zero, so there is no direction to divide out.
    EXPECT_EQ(target, math::MoveTowards(target, target, 0.0f));
    // Stepping repeatedly lands exactly on the target.
    Vec3 p{0, 0, 0};
    // Seven steps cover 4.9 of the distance 5, the eighth is cut short, and the last two must
    // leave the point where it is.
    for (int i = 0; i < 10; ++i)
        p = math::MoveTowards(p, target, 0.7f);
    EXPECT_EQ(target, p);
}

TEST(VectorMath, EqualIsSquaredLengthBelowThreshold) {
    // The limit is a length of 1e-5, tested from both sides. Three components of 6e-6 have a
    // length of about 1.04e-5 and so count as different.
    EXPECT_TRUE(math::Equal(Vec3(0.0f), {0.99e-5f, 0, 0}));
    EXPECT_FALSE(math::Equal(Vec3(0.0f), {1.01e-5f, 0, 0}));
    // Each component under 1e-5 but together over: the length counts, not the components.
    EXPECT_FALSE(math::Equal(Vec3(0.0f), {6e-6f, 6e-6f, 6e-6f}));
    EXPECT_TRUE(math::Equal({5, -2, 1}, {5, -2, 1}));
    EXPECT_FALSE(math::Equal({5, -2, 1}, {5, -2, 1.001f}));
}

TEST(VectorMath, SlerpTurnsByAngleAndScalesLength) {
    const float h = std::sqrt(0.5f);
    struct Case {
        Vec3 a, b;
        float t;
        Vec3 out;
    };
    // Direction and length move separately: from length 1 to 2 at t = 0.5 the result is 1.5 long
    // at 45 degrees, and from 1 to 3 at a third it is 5/3 long at 30 degrees.
    const Case cases[] = {
        {kRight, kUp * 2.0f, 0.5f, Vec3(h, h, 0) * 1.5f},
        {kRight, kUp * 2.0f, 0.0f, kRight},
        {kRight, kUp * 2.0f, 1.0f, kUp * 2.0f},
        {kRight, kUp * 2.0f, 5.0f, kUp * 2.0f},  // clamped
        {kRight, kUp * 3.0f, 1.0f / 3.0f,
         Vec3(std::cos(glm::radians(30.0f)), 0.5f, 0) * 5.0f / 3.0f},
        {kRight, kRight * 3.0f, 0.5f, kRight * 2.0f},  // parallel
        {Vec3(0.0f), kUp, 0.5f, kUp * 0.5f},           // no direction to turn from
        {kForward, Vec3(0.0f), 0.25f, kForward * 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t);
        ExpectNear(c.out, math::Slerp(c.a, c.b, c.t));
    }
    // Opposite directions: half way is at right angles, length half way.
    const Vec3 mid = math::Slerp(kRight, -kRight * 3.0f, 0.5f);
    // Opposite vectors leave the turning axis open, so only the length (1 + 3) / 2 = 2 and the
    // missing x part are checked, not which perpendicular was picked.
    ASSERT_TRUE(math::IsFinite(mid));
    EXPECT_NEAR(2.0f, glm::length(mid), 1e-5f);
    EXPECT_NEAR(0.0f, mid.x, 1e-5f);
}

TEST(VectorMath, NormalizeAngleProject) {
    EXPECT_EQ(Vec3(0.0f), math::Normalized(Vec3(0.0f)));
    EXPECT_EQ(Vec3(0.0f), math::Normalized({NAN, 1, 0}));
    EXPECT_EQ(Vec3(0.0f), math::Normalized({INFINITY, 1, 0}));
    // The square of 1e-30 underflows to zero in float, so a plain squared length would mistake
    // this for a zero vector.
    ExpectNear(kRight, math::Normalized({1e-30f, 0, 0}));
    ExpectNear({0.6f, 0.8f, 0}, math::Normalized({3, 4, 0}));

    EXPECT_NEAR(90.0f, math::Angle(kForward, kRight), 1e-4f);
    EXPECT_NEAR(180.0f, math::Angle(kForward, -kForward), 1e-4f);
    EXPECT_NEAR(0.0f, math::Angle(kForward, Vec3(0.0f)), 1e-4f);
    // The cosine of 0.01 degrees rounds to 1 in float, so an angle taken from the dot product
    // alone would come out as 0.
    EXPECT_NEAR(0.01f, math::Angle(kForward, {std::sin(glm::radians(0.01f)), 0, 1}), 1e-4f);
    EXPECT_NEAR(90.0f, math::SignedAngle(kForward, kRight, kUp), 1e-4f);
    EXPECT_NEAR(-90.0f, math::SignedAngle(kRight, kForward, kUp), 1e-4f);

    // The normal is 5 long, so its length has to be divided out. A zero normal removes nothing.
    ExpectNear({1, 0, 3}, math::ProjectOnPlane({1, 2, 3}, {0, 5, 0}));
    ExpectNear({1, 2, 3}, math::ProjectOnPlane({1, 2, 3}, Vec3(0.0f)));
    EXPECT_FALSE(math::IsFinite({0, NAN, 0}));
}

}  // namespace
}  // namespace eng
