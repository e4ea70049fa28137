/*
 * Builds planes from three points, from a normal and a point, and from a normal and a distance,
 * then checks side, distance, closest point, ray hit and flip. The signed distance of a point is
 * dot(normal, point) + distance, so an upward plane at y = 2 stores -2. Points exactly on a plane
 * count as its negative side. A short last test covers rays, whose direction is made unit on
 * construction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/MathUtil.hpp"
#include "platform/math/Plane.hpp"

#include "support/VectorExpect.hpp"

namespace eng {
namespace {

using testsupport::ExpectNear;

TEST(Plane, FromThreePointsFollowsWinding) {
    // (b - a) x (c - a) = +z x +x = +y; points spread wide so the normal must be normalised.
    const Plane p({0, 2, 0}, {0, 2, 10}, {10, 2, 0});
    ExpectNear(kUp, p.normal);
    EXPECT_NEAR(-2.0f, p.distance, 1e-6f);

    struct Side {
        Vec3 point;
        bool positive;
        float distance;
    };
    // For this plane the signed distance is simply y - 2, whatever x and z are.
    const Side sides[] = {
        {{0, 3, 0}, true, 1},
        {{4, 1, -4}, false, -1},
        {{5, 2, -7}, false, 0},  // on the plane counts as negative
        {{0, 2.001f, 0}, true, 0.001f},
    };
    for (const Side& s : sides) {
        EXPECT_EQ(s.positive, p.GetSide(s.point)) << s.point.y;
        EXPECT_NEAR(s.distance, p.GetDistanceToPoint(s.point), 1e-5f);
    }

    // Swapping the last two points reverses the winding, and with it the normal and the positive
    // side.
    const Plane reversed({0, 2, 0}, {10, 2, 0}, {0, 2, 10});
    ExpectNear(-kUp, reversed.normal);
    EXPECT_FALSE(reversed.GetSide({0, 3, 0}));
    EXPECT_TRUE(reversed.GetSide({0, 1, 0}));

    // Tilted plane through three corners of a unit cube.
    const Plane tilted({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const float k = 1.0f / std::sqrt(3.0f);
    ExpectNear({k, k, k}, tilted.normal);
    EXPECT_NEAR(-k, tilted.distance, 1e-6f);
    // The centre of the three corners lies on the plane, so rounding must not push it to the
    // positive side.
    EXPECT_FALSE(tilted.GetSide({1.0f / 3, 1.0f / 3, 1.0f / 3}));
    EXPECT_TRUE(tilted.GetSide({1, 1, 1}));
}

TEST(Plane, DegeneratePointsGiveZeroNormal) {
    // One repeated point and three points on a line both give a zero cross product, which cannot
    // be normalised.
    const Plane cases[] = {Plane({1, 1, 1}, {1, 1, 1}, {1, 1, 1}),
                           Plane({0, 0, 0}, {1, 1, 1}, {2, 2, 2})};
    for (const Plane& p : cases) {
        EXPECT_EQ(Vec3(0.0f), p.normal);
        EXPECT_TRUE(std::isfinite(p.distance));
        EXPECT_FALSE(p.GetSide({3, -4, 5}));
    }
}

TEST(Plane, OtherConstructorsClosestPointRaycastFlip) {
    // The normal is 5 long; the distance must come from the unit normal, giving -2 and not -10.
    const Plane byPoint({0, 5, 0}, Vec3{7, 2, -1});
    ExpectNear(kUp, byPoint.normal);
    EXPECT_NEAR(-2.0f, byPoint.distance, 1e-6f);
    // Here the distance is kept as given and not divided by the normal's length of 3.
    const Plane byDistance({0, 0, 3}, 4.0f);
    ExpectNear(kForward, byDistance.normal);
    EXPECT_FLOAT_EQ(4.0f, byDistance.distance);

    ExpectNear({3, 2, -6}, byPoint.ClosestPointOnPlane({3, 9, -6}));

    float enter = -1.0f;
    // The hit distance is measured along the unit direction, so this gives 2 and not 0.2. The
    // diagonal ray needs 2 * sqrt(2) to climb by 2.
    EXPECT_TRUE(byPoint.Raycast(Ray(Vec3(0.0f), {0, 10, 0}), enter));
    EXPECT_NEAR(2.0f, enter, 1e-5f);
    EXPECT_TRUE(byPoint.Raycast(Ray({0, 0, 0}, {1, 1, 0}), enter));
    EXPECT_NEAR(2.0f * std::sqrt(2.0f), enter, 1e-5f);
    EXPECT_FALSE(byPoint.Raycast(Ray(Vec3(0.0f), -kUp), enter));    // behind the origin
    EXPECT_FALSE(byPoint.Raycast(Ray(Vec3(0.0f), kRight), enter));  // parallel
    EXPECT_FALSE(byPoint.Raycast(Ray(Vec3(0.0f), Vec3(0.0f)), enter));

    const Plane flipped = byPoint.Flipped();
    ExpectNear(-kUp, flipped.normal);
    // Flipping negates both normal and distance, so the plane stays in place; y = 2 is still on it
    // and still negative.
    EXPECT_TRUE(flipped.GetSide({0, 1, 0}));
    EXPECT_FALSE(flipped.GetSide({0, 2, 0}));
}

TEST(Ray, NormalisesDirection) {
    const Ray r({1, 1, 1}, {0, 0, 4});
    ExpectNear(kForward, r.direction);
    // z is 1 + 3 = 4; with the raw direction it would be 1 + 12 = 13.
    ExpectNear({1, 1, 4}, r.GetPoint(3.0f));
    EXPECT_EQ(Vec3(0.0f), Ray(Vec3(0.0f), Vec3(0.0f)).direction);
}

}  // namespace
}  // namespace eng
