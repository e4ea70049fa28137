/*
 * Checks Euler angles in degrees against quaternions in both directions, then look rotations,
 * interpolation and the smaller quaternion helpers. Euler turns apply z first, then x, then y. A
 * quaternion and its negative are the same rotation, and one rotation has several Euler triples,
 * so results are judged by the angle between rotations or by where they send an axis when plain
 * components would mislead. Input without a direction, such as a zero vector or zero quaternion,
 * is expected to give the identity or another valid rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/MathUtil.hpp"
#include "support/VectorExpect.hpp"

namespace eng {
namespace {

using math::Euler;
using math::ToEuler;

// For a unit vector this allows an error of about 0.006 degrees.
constexpr float kTol = 1e-4f;

// Same rotation, whichever sign the quaternion has.
void ExpectSameRotation(Quat expected, Quat actual, float degrees = 1e-2f) {
    // The angle is the same for q and -q, which a later test checks. A NaN angle fails here too,
    // since it is not less than anything.
    EXPECT_LT(math::Angle(expected, actual), degrees);
}

float Sin(float deg) {
    return std::sin(glm::radians(deg));
}
float Cos(float deg) {
    return std::cos(glm::radians(deg));
}

struct TurnCase {
    Vec3 euler;
    Vec3 in;
    Vec3 out;
};

TEST(Euler, TurnsAxesTheEngineWay) {
    // The order shows in (90, 90, 0): x first sends +z to -y, which the y turn leaves alone, while
    // y first would end at +x. In (90, 0, 90), z takes +x to +y and then x takes that to +z.
    const TurnCase cases[] = {
        {{0, 90, 0}, kForward, kRight},                  // +y turns +z towards +x
        {{-10, 0, 0}, kForward, {0, Sin(10), Cos(10)}},  // negative x tips the nose up
        {{90, 0, 0}, kForward, -kUp},                    // positive x tips it down
        {{0, 0, 90}, kRight, kUp},
        {{90, 90, 0}, kForward, -kUp},    // x before y: y no longer moves the nose
        {{90, 0, 90}, kRight, kForward},  // z before x
        {{0, -90, 0}, kForward, -kRight},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        testsupport::ExpectNear(c.out, Euler(c.euler) * c.in, kTol);
        testsupport::ExpectNear(c.out, Euler(c.euler.x, c.euler.y, c.euler.z) * c.in, kTol);
    }
}

TEST(Euler, ReadsBackInZeroTo360) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // Angles are wrapped one by one where x is within 90 degrees of level: -400 + 720 = 320. An x
    // of 120 lies beyond that, so it reads back as 60 with y and z turned by 180.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{370, 725, -400}, {10, 5, 320}},
        {{45, 180, 270}, {45, 180, 270}},
        {{89, 10, 20}, {89, 10, 20}},
        {{-89.5f, 300, 1}, {270.5f, 300, 1}},
        {{0, 360, -360}, {0, 0, 0}},
        {{120, 0, 0}, {60, 180, 180}},  // past the pole: same rotation, other triple
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "in " << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vec3 e = ToEuler(Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // The difference is taken round the circle, so 359.999 counts as close to 0; the two
            // checks before it hold the range itself.
            EXPECT_NEAR(0.0f, math::DeltaAngle(c.out[i], e[i]), 2e-3f) << "axis " << i;
        }
        ExpectSameRotation(Euler(c.in), Euler(e));
    }
}

TEST(Euler, GimbalLockPutsTheTurnInY) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // At x = 90 only y - z matters, at x = -90 only y + z.
    const Case locked[] = {{{90, 30, 20}, {90, 10, 0}},
                           {{-90, 30, 20}, {270, 50, 0}},
                           {{270, 0, 45}, {270, 45, 0}},
                           {{90, 0, 0}, {90, 0, 0}}};
    for (const Case& c : locked) {
        SCOPED_TRACE(testing::Message() << "in " << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vec3 e = ToEuler(Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(0.0f, math::DeltaAngle(c.out[i], e[i]), 2e-3f) << "axis " << i;
        }
    }
    // Just off the pole the triple is badly conditioned, but it must still give the rotation.
    const Vec3 near[] = {{89.99f, 50, -40},
                         {90.01f, 10, 10},
                         {-90.02f, 200, 100},
                         {89.9999f, 10, 10},
                         {-89.69f, -85, -102}};
    for (Vec3 in : near) {
        SCOPED_TRACE(testing::Message() << "in " << in.x << "," << in.y << "," << in.z);
        const Vec3 e = ToEuler(Euler(in));
        ASSERT_TRUE(math::IsFinite(e));
        // The limit is ten times tighter than the default. The last case is 0.31 degrees off the
        // pole, so snapping it to the pole would miss by far more than this.
        ExpectSameRotation(Euler(in), Euler(e), 1e-3f);
    }
}

TEST(Euler, NonUnitQuaternionsReadBack) {
    // Drift after many products makes a quaternion slightly long; a raw asin would see |s| > 1.
    const Vec3 e = ToEuler(Euler(90, 0, 0) * 1.01f);
    // The sine of the pitch scales with the squared length, here 1.01 * 1.01 = 1.0201, which asin
    // would turn into NaN.
    ASSERT_TRUE(math::IsFinite(e));
    EXPECT_NEAR(90.0f, e.x, 1e-3f);
    // At half length the products shrink to a quarter, so the squared length has to be divided
    // out.
    testsupport::ExpectNear({30, 40, 50}, ToEuler(Euler(30, 40, 50) * 0.5f), 1e-3f);
    testsupport::ExpectNear({0, 0, 0}, ToEuler(Quat(0, 0, 0, 0)), kTol);
}

TEST(LookRotation, ForwardAlongAndUpClosestToUp) {
    struct Case {
        Vec3 forward;
        Vec3 up;
    };
    // None of these pairs is parallel, so forward and up fix the frame completely. Some are not
    // unit length or not at right angles, which the expected values below allow for.
    const Case cases[] = {
        {kForward, kUp},        {kRight, kUp},      {{1, 1, 0}, kUp},        {{0, -1, 5}, kUp},
        {{3, 0, 4}, {0, 2, 0}}, {kForward, kRight}, {{1, 2, 3}, {-1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        const Quat q = math::LookRotation(c.forward, c.up);
        const Vec3 f = math::Normalized(c.forward);
        testsupport::ExpectNear(f, q * kForward, kTol);
        // The best up is up with its forward part removed.
        testsupport::ExpectNear(math::Normalized(math::ProjectOnPlane(c.up, f)), q * kUp, kTol);
    }
    // Leaving out the second argument must behave like an up of +y, and the angles agree with the
    // turns tested for Euler above.
    ExpectSameRotation(Euler(0, 90, 0), math::LookRotation(kRight));
    ExpectSameRotation(Euler(-10, 0, 0), math::LookRotation({0, Sin(10), Cos(10)}));
}

TEST(LookRotation, DegenerateInputs) {
    ExpectSameRotation(kIdentity, math::LookRotation(Vec3(0.0f)));
    ExpectSameRotation(kIdentity, math::LookRotation({NAN, 0, 1}));
    // Forward along up (or no up): any valid frame, but a valid one.
    const Vec3 forwards[] = {kUp, -kUp, kRight, {0, 0, 7}};
    // Paired by index with forwards: two pairs are parallel, one has no up at all, and the last is
    // an ordinary pair with a long forward. Roll is open in the first three, so only unit length
    // and the forward axis are checked.
    const Vec3 ups[] = {kUp, -kUp, Vec3(0.0f), kRight};
    for (int i = 0; i < 4; ++i) {
        const Quat q = math::LookRotation(forwards[i], ups[i]);
        EXPECT_NEAR(1.0f, glm::length(q), 1e-5f);
        testsupport::ExpectNear(math::Normalized(forwards[i]), q * kForward, kTol);
    }
    // Looking straight down keeps the up a camera pitched down would have.
    ExpectSameRotation(Euler(90, 0, 0), math::LookRotation(-kUp, kUp));
}

TEST(QuatLerp, ShorterArcClampedAndNormalised) {
    const Quat a = Euler(0, 10, 0);
    const Quat b = -Euler(0, 30, 0);  // same rotation, opposite hemisphere
    // Half way from 10 to 30 is 20. Blending without first flipping the sign of b would end up
    // half a turn away, at 200.
    ExpectSameRotation(Euler(0, 20, 0), math::Lerp(a, b, 0.5f), 1e-3f);
    // Factors outside 0..1 stop at the nearer end.
    ExpectSameRotation(a, math::Lerp(a, b, -1.0f));
    ExpectSameRotation(b, math::Lerp(a, b, 2.0f));
    // The plain midpoint of these two quaternions is only about 0.74 long, so it has to be
    // normalised again.
    EXPECT_NEAR(1.0f, glm::length(math::Lerp(Euler(0, 0, 0), Euler(0, 170, 0), 0.5f)), 1e-5f);

    // Slerp moves at constant speed where a plain lerp would not.
    ExpectSameRotation(Euler(0, 22.5f, 0), math::Slerp(kIdentity, Euler(0, 90, 0), 0.25f), 1e-3f);
    ExpectSameRotation(Euler(0, 20, 0), math::Slerp(a, b, 0.5f), 1e-3f);
    ExpectSameRotation(b, math::Slerp(a, b, 3.0f));
}

TEST(QuatHelpers, FromToRotateTowardsAngleInverse) {
    struct Case {
        Vec3 from;
        Vec3 to;
    };
    // Opposite directions leave the axis open, so the loop checks where from ends up and not which
    // way it turned.
    const Case cases[] = {{kRight, kUp},
                          {kForward, -kForward},
                          {kUp, -kUp},
                          {{1, 2, 3}, {1, 2, 3}},
                          {{2, 0, 0}, {0, 0, -5}}};
    for (const Case& c : cases) {
        const Quat q = math::FromToRotation(c.from, c.to);
        EXPECT_NEAR(1.0f, glm::length(q), 1e-5f);
        testsupport::ExpectNear(math::Normalized(c.to), q * math::Normalized(c.from), kTol);
    }
    ExpectSameRotation(kIdentity, math::FromToRotation(Vec3(0.0f), kUp));

    const Quat b = Euler(0, 90, 0);
    EXPECT_NEAR(90.0f, math::Angle(kIdentity, b), 1e-3f);
    // The negated quaternion is the same rotation, so the angle must not come out as 270.
    EXPECT_NEAR(90.0f, math::Angle(kIdentity, -b), 1e-3f);
    ExpectSameRotation(Euler(0, 30, 0), math::RotateTowards(kIdentity, b, 30.0f));
    // A step larger than the remaining 90 degrees stops at the target.
    ExpectSameRotation(b, math::RotateTowards(kIdentity, b, 200.0f));

    ExpectSameRotation(kIdentity, math::Inverse(Euler(20, 40, 60)) * Euler(20, 40, 60));
    // A zero quaternion has no inverse; dividing by its squared length would give NaN.
    ExpectSameRotation(kIdentity, math::Inverse(Quat(0, 0, 0, 0)));
    // The axis is 3 long and has to be made unit, or the result would not be a rotation of 45
    // degrees. A zero axis turns nothing.
    ExpectSameRotation(Euler(0, 45, 0), math::AngleAxis(45, {0, 3, 0}));
    ExpectSameRotation(kIdentity, math::AngleAxis(45, Vec3(0.0f)));
}

}  // namespace
}  // namespace eng
