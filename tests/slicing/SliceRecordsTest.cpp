/*
 * Checks the small parts around the split one by one: the order and text of the records, the
 * meeting point of edge and plane, the division by a scale and the call counter. The tests use
 * hand-picked values whose results can be worked out on paper. The counter test alone needs a
 * scene and takes it from the shared SliceTest fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "SliceTestSupport.hpp"
#include "slicing/KaydiKolayNokta.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"
#include "slicing/SiralamasiKolayN2.hpp"

namespace {

using eng::Vec3;
using game::KesmeAlgoritmalari;
using game::SiralamasiKolayN2;

TEST(AngleOrder, OnlyTheAngleCountsAndTinyDifferencesAreEqual) {
    // The records differ in everything but the 0.5, so 0 in both directions shows that no other
    // value breaks the tie.
    const SiralamasiKolayN2 a({1, 0}, 0.5f, 1.0f, 0);
    const SiralamasiKolayN2 b({2, 0}, 0.5f, 9.0f, 1);
    EXPECT_EQ(0, a.CompareTo(b));
    EXPECT_EQ(0, b.CompareTo(a));

    const SiralamasiKolayN2 lo({0, 0}, 0.1f, 0.0f, 2);
    const SiralamasiKolayN2 hi({0, 0}, 0.2f, 0.0f, 3);
    EXPECT_EQ(-1, lo.CompareTo(hi));
    EXPECT_EQ(1, hi.CompareTo(lo));

    // 1e-30 squared is zero in single precision.
    const SiralamasiKolayN2 zero({0, 0}, 0.0f, 0.0f, 4);
    const SiralamasiKolayN2 almost({0, 0}, 1e-30f, 0.0f, 5);
    EXPECT_EQ(0, zero.CompareTo(almost));
    // 1e-10 squared is 1e-20, which single precision still holds, so this pair is ordered.
    const SiralamasiKolayN2 apart({0, 0}, 1e-10f, 0.0f, 6);
    EXPECT_EQ(-1, zero.CompareTo(apart));
}

TEST(RecordText, IndexAndPositionInFullEvenForTheWidestValues) {
    game::KaydiKolayNokta k(Vec3(1.0f, -2.5f, 0.0f));
    k.indis = 3;
    EXPECT_EQ("\n3::(1.00, -2.50, 0.00)", k.ToString());
    EXPECT_EQ("(1.00, -2.50)", SiralamasiKolayN2(1.0f, -2.5f, 0).ToString());

    // The widest finite float is 43 characters in fixed notation.
    const float lowest = std::numeric_limits<float>::lowest();
    const std::string widest = "-340282346638528859811704183484516925440.00";
    game::KaydiKolayNokta far{Vec3(lowest)};
    far.indis = std::numeric_limits<int>::min();
    // One line break, 11 characters of index, three numbers of 43 and 8 of punctuation make 149
    // characters; text cut off earlier would fail here.
    EXPECT_EQ("\n-2147483648::(" + widest + ", " + widest + ", " + widest + ")", far.ToString());
    EXPECT_EQ("(" + widest + ", " + widest + ")", SiralamasiKolayN2(lowest, lowest, 0).ToString());
}

TEST(EdgeIntersection, MeetsThePlaneAndKeepsEndsOnIt) {
    const eng::Plane ground(Vec3(0, 1, 0), 0.0f);
    // Heights -1 and 1 give t = 0.5, hence x = 1 + 2 * 0.5 = 2.
    const Vec3 mid = KesmeAlgoritmalari::KesisimNoktasi({1, -1, 2}, {3, 1, 2}, ground);
    EXPECT_FLOAT_EQ(2.0f, mid.x);
    EXPECT_FLOAT_EQ(0.0f, mid.y);
    EXPECT_FLOAT_EQ(2.0f, mid.z);

    const Vec3 onPlane(0.3f, 0.0f, -0.7f);
    const Vec3 first = KesmeAlgoritmalari::KesisimNoktasi(onPlane, {5, 4, 1}, ground);
    EXPECT_EQ(onPlane, first);  // t = 0 exactly
    // With the point as the far end, t is about 1 and a + (b - a) * t may round, so a tolerance
    // replaces the exact comparison.
    const Vec3 second = KesmeAlgoritmalari::KesisimNoktasi({0.1f, -3.3f, 7.0f}, onPlane, ground);
    EXPECT_NEAR(onPlane.x, second.x, 1e-6f);
    EXPECT_NEAR(onPlane.y, second.y, 1e-6f);
    EXPECT_NEAR(onPlane.z, second.z, 1e-6f);

    // A shifted, tilted plane: the result lies on it.
    const eng::Plane tilted(glm::normalize(Vec3(1, 2, -1)), 0.4f);
    // The ends lie at about -2.46 and 4.07 from the plane, so the crossing falls inside the edge.
    const Vec3 p = KesmeAlgoritmalari::KesisimNoktasi({-2, -2, 1}, {2, 3, -1}, tilted);
    EXPECT_NEAR(0.0f, tilted.GetDistanceToPoint(p), 1e-5f);

    // Parallel to the plane: no crossing, the first point back instead of a division by zero.
    EXPECT_EQ(Vec3(1, 2, 3), KesmeAlgoritmalari::KesisimNoktasi({1, 2, 3}, {4, 2, 3}, ground));
}

TEST(ScaleDown, DividesComponentWise) {
    EXPECT_EQ(Vec3(1, -2, 0.5f), KesmeAlgoritmalari::ScaleDownFirst({2, -2, 2}, {2, 1, 4}));
}

using SplitCount = slicetest::SliceTest;

TEST_F(SplitCount, ResetByTheComponentAndRaisedByEveryCallHitOrMiss) {
    // The counter is static and outlives objects; a value other than 0 makes the reset visible.
    KesmeAlgoritmalari::kesmeIslemiAdedi = 41;
    eng::SceneObject::Create("slicer")->AddComponent<KesmeAlgoritmalari>();
    EXPECT_EQ(0, KesmeAlgoritmalari::kesmeIslemiAdedi);

    auto box = slicetest::Cuttable("Box", slicetest::Cube());
    // This plane is y = -10, far below the cube.
    KesmeAlgoritmalari::Kes(box, eng::Plane(Vec3(0, 1, 0), 10.0f));  // misses
    EXPECT_EQ(1, KesmeAlgoritmalari::kesmeIslemiAdedi);
    auto piece = KesmeAlgoritmalari::Kes(box, eng::Plane(Vec3(0, 1, 0), 0.0f));
    EXPECT_EQ(2, KesmeAlgoritmalari::kesmeIslemiAdedi);
    EXPECT_EQ("Box_kesim2", piece->gameObject()->name());  // gaps where a call missed
}

}  // namespace
