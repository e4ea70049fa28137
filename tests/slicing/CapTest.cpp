#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "slicing/Ext.hpp"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::Ext;
using game::KapakUcgenCifti;
using game::KaydiKolayNokta;
using game::SiralamasiKolayN2;

std::vector<KaydiKolayNokta> Records(const std::vector<Vec3>& points) {
    std::vector<KaydiKolayNokta> out;
    for (const Vec3& p : points)
        out.emplace_back(p);
    return out;
}

double CapArea(const std::vector<Vec3>& verts, const std::vector<int>& tris, Vec3 normal) {
    double area = 0.0;
    for (std::size_t k = 0; k + 2 < tris.size(); k += 3) {
        const Vec3 a = verts[tris[k]], b = verts[tris[k + 1]], c = verts[tris[k + 2]];
        area += glm::dot(glm::cross(b - a, c - a), normal) * 0.5;
    }
    return area;
}

TEST(Cap, SquareSectionWithEachCornerTwiceGivesTwoFanTrianglesPerSide) {
    // The section of a box: each corner comes from the two triangles sharing its edge.
    const std::vector<Vec3> corners{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    std::vector<Vec3> points;
    for (int i = 0; i < 4; ++i) {
        points.push_back(corners[i]);
        points.push_back(corners[(i + 1) % 4]);
    }
    auto cut = Records(points);
    const Vec3 n(0, 1, 0);
    std::vector<Vec3> neg(5, Vec3(7.0f)), pos(3, Vec3(7.0f));  // surface vertices come first
    const KapakUcgenCifti cap = Ext::KapakOlusturUcgenleriDondur(cut, n, neg, pos);

    ASSERT_EQ(6u, cap.negUcgenler.size());
    ASSERT_EQ(6u, cap.pozUcgenler.size());
    ASSERT_EQ(9u, neg.size());
    ASSERT_EQ(7u, pos.size());
    for (int i : cap.negUcgenler)
        EXPECT_GE(i, 5);  // cap vertices of their own
    for (int i : cap.pozUcgenler)
        EXPECT_GE(i, 3);
    for (const Vec3& c : corners) {
        EXPECT_EQ(1, std::count(neg.begin() + 5, neg.end(), c));
        EXPECT_EQ(1, std::count(pos.begin() + 3, pos.end(), c));
    }
    // Negative cap along +n, positive cap along -n, each covering the square.
    EXPECT_NEAR(4.0, CapArea(neg, cap.negUcgenler, n), 1e-5);
    EXPECT_NEAR(4.0, CapArea(pos, cap.pozUcgenler, -n), 1e-5);
}

TEST(Cap, PointsAlongAnEdgeAreNotCorners) {
    std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0},    {3, 0, 0},
                             {3, 0, 1}, {2, 0, 1}, {0.5f, 0, 1}, {0, 0, 1}};
    auto cut = Records(points);
    std::vector<Vec3> neg, pos;
    const KapakUcgenCifti cap = Ext::KapakOlusturUcgenleriDondur(cut, {0, -1, 0}, neg, pos);
    EXPECT_EQ(4u, neg.size());
    EXPECT_EQ(4u, pos.size());
    EXPECT_EQ(6u, cap.negUcgenler.size());
    for (const Vec3& v : neg)
        EXPECT_TRUE(std::abs(v.x) < 1e-6f || std::abs(v.x - 3) < 1e-6f);
    EXPECT_NEAR(3.0, CapArea(neg, cap.negUcgenler, {0, -1, 0}), 1e-5);
    EXPECT_NEAR(3.0, CapArea(pos, cap.pozUcgenler, {0, 1, 0}), 1e-5);
}

TEST(Cap, LShapedSectionIsClosedByItsHull) {
    //  (0,2)-(1,2)
    //    |     |
    //    |   (1,1)-(2,1)     the inner corner (1,1) is covered
    //    |           |
    //  (0,0)-------(2,0)
    const std::vector<Vec3> l{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    auto cut = Records(l);
    std::vector<Vec3> neg, pos;
    const Vec3 n(0, 0, 1);
    const KapakUcgenCifti cap = Ext::KapakOlusturUcgenleriDondur(cut, n, neg, pos);
    EXPECT_EQ(5u, neg.size());
    EXPECT_EQ(0, std::count(neg.begin(), neg.end(), Vec3(1, 1, 0)));
    EXPECT_EQ(9u, cap.negUcgenler.size());
    EXPECT_NEAR(3.5, CapArea(neg, cap.negUcgenler, n), 1e-5);  // hull, not the L's 3
    EXPECT_NEAR(3.5, CapArea(pos, cap.pozUcgenler, -n), 1e-5);
}

TEST(Cap, TooFewCornersGiveNoTriangles) {
    struct Case {
        const char* what;
        std::vector<Vec3> points;
    };
    const Case cases[] = {
        {"one crossing triangle", {{0, 0, 0}, {1, 0, 0}}},
        {"all on a line", {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {1, 0, 1}, {3, 0, 3}}},
        {"all the same point", {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        auto cut = Records(c.points);
        std::vector<Vec3> neg, pos;
        const KapakUcgenCifti cap = Ext::KapakOlusturUcgenleriDondur(cut, {0, 1, 0}, neg, pos);
        EXPECT_TRUE(cap.negUcgenler.empty()) << c.what;
        EXPECT_TRUE(cap.pozUcgenler.empty()) << c.what;
        EXPECT_TRUE(neg.empty()) << c.what;
    }
}

TEST(Projection, RowChosenByTheNormal) {
    struct Case {
        Vec3 normal;
        Vec2 expected;  // of the point (1, 2, 3)
        bool reverse;
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 2}, true},
        {{0, 0, -1}, {1, 2}, false},
        {{0, 1, 0}, {1, 3}, false},
        {{0, -1, 0}, {1, 3}, true},
        {{1, 0, 0}, {3, 2}, false},
        {{-1, 0, 0}, {3, 2}, true},
        {{0.6f, 0.8f, 0}, {1, 3}, false},
        {{0.7f, 1e-30f, 0.7f}, {1, 3}, false},  // a tiny y still picks (x, z)
    };
    const auto points = Records({{1, 2, 3}});
    for (const Case& c : cases) {
        bool reverse = !c.reverse;
        const auto out = Ext::Projeksiyon(points, c.normal, reverse);
        ASSERT_EQ(1u, out.size());
        EXPECT_EQ(c.expected, out[0].vector)
            << c.normal.x << " " << c.normal.y << " " << c.normal.z;
        EXPECT_EQ(c.reverse, reverse) << c.normal.x << " " << c.normal.y << " " << c.normal.z;
        EXPECT_EQ(-1, out[0].indis);
        EXPECT_EQ(0.0f, out[0].angle);
    }
}

TEST(Pivot, LeftMostThenTopMostLastOfEquals) {
    std::vector<SiralamasiKolayN2> list{{1, 5, 0}, {0, 1, 1}, {0, 3, 2}, {0, 3, 3}, {0, -4, 4}};
    const SiralamasiKolayN2 p = Ext::PopLeftMost(list);
    EXPECT_EQ(3, p.indis);
    EXPECT_EQ(4u, list.size());
    EXPECT_EQ(0, std::count_if(list.begin(), list.end(), [](auto& s) { return s.indis == 3; }));
}

TEST(AngleSort, SortsAroundThePivotAndKeepsTheFarthestOfEqualAngles) {
    const SiralamasiKolayN2 pivot(0, 0, -1);
    // Same angle at squared distances 2, 18, 8, plus one below and one above.
    const std::vector<SiralamasiKolayN2> in{{1, 1, 0}, {3, 3, 1}, {2, -1, 5}, {2, 2, 2}, {0, 4, 6}};
    const auto out = Ext::AciyaGoreSirala(in, pivot);
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(5, out[0].indis);
    EXPECT_EQ(1, out[1].indis);
    EXPECT_FLOAT_EQ(18.0f, out[1].distance);
    EXPECT_FLOAT_EQ(std::atan2(3.0f, 3.0f), out[1].angle);
    EXPECT_EQ(6, out[2].indis);

    // Equal angle and distance: one of them survives.
    const auto tie = Ext::AciyaGoreSirala({{1, 1, 7}, {1, 1, 8}}, pivot);
    ASSERT_EQ(1u, tie.size());
}

TEST(Hull, DropsInnerAndStraightPointsWithoutAClosingPass) {
    // Pivot first, then by angle.
    const std::vector<SiralamasiKolayN2> sorted{{0, 0, 0},    {2, -2, 1}, {2, 0, 2},
                                                {1, 0.2f, 3}, {2, 2, 4},  {1, 1, 5}};
    const auto hull = Ext::HullFromSorted(sorted);
    std::vector<int> ids;
    for (const auto& h : hull)
        ids.push_back(h.indis);
    // (2,0) lies on the edge from (2,-2) to (2,2); (1,0.2) is inside; (1,1) is on the line
    // back to the pivot and stays, as there is no closing pass.
    EXPECT_EQ((std::vector<int>{0, 1, 4, 5}), ids);

    EXPECT_TRUE(Ext::CCW({0, 0}, {1, 0}, {1, 1}));
    EXPECT_FALSE(Ext::CCW({0, 0}, {1, 0}, {2, 0}));
    EXPECT_FALSE(Ext::CCW({0, 0}, {1, 0}, {1, -1}));
}

TEST(Fan, WindsForwardOrBackAndSharesTheFirstCorner) {
    auto cut = Records({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    std::vector<Vec3> verts;
    std::vector<int> tris;
    Ext::CokgenleMesheEkle(cut, {0, 1, 2, 3}, verts, tris, false);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 2, 3}), tris);
    EXPECT_EQ(4u, verts.size());

    for (auto& k : cut)
        k.indis = -1;
    verts.clear();
    tris.clear();
    Ext::CokgenleMesheEkle(cut, {0, 1, 2, 3}, verts, tris, true);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 3, 1}), tris);
    EXPECT_EQ(Vec3(1, 1, 0), verts[1]);  // corner 2 placed first in the backward fan

    tris.clear();
    Ext::CokgenleMesheEkle(cut, {0, 1}, verts, tris, false);
    EXPECT_TRUE(tris.empty());
}

}  // namespace
