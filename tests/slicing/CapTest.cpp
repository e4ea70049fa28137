/*
 * Checks how the open section of a cut mesh is closed, first as a whole and then step by step.
 * Ext::KapakOlusturUcgenleriDondur takes the cut points and the plane normal, appends cap vertices
 * to the negative and positive vertex lists and returns one index list for each. The later tests
 * take its building blocks separately: projection to 2D, choice of a pivot, sorting by angle, the
 * hull, and the fan that writes triangles. Expected areas and rims come from a hull computed here
 * in double precision, so they do not depend on the code under test.
 */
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

// Sums signed areas, so a triangle that faces against the normal subtracts and a wrongly wound cap
// misses the expected total. The normal must have length 1, or the result is scaled by its length.
double CapArea(const std::vector<Vec3>& verts, const std::vector<int>& tris, Vec3 normal) {
    double area = 0.0;
    // Testing k + 2 against the size keeps an empty list out of the loop; subtracting from the
    // unsigned size would wrap.
    for (std::size_t k = 0; k + 2 < tris.size(); k += 3) {
        const Vec3 a = verts[tris[k]], b = verts[tris[k + 1]], c = verts[tris[k + 2]];
        area += glm::dot(glm::cross(b - a, c - a), normal) * 0.5;
    }
    return area;
}

// Two unit axes of the plane through the origin with normal n, for an independent 2D view.
void PlaneAxes(Vec3 n, glm::dvec3& u, glm::dvec3& v) {
    const glm::dvec3 w = glm::normalize(glm::dvec3(n));
    // The helper axis must not be nearly parallel to w, or the cross product would lose its
    // precision. With |w.x| below 0.6 the x axis is at least 0.8 (as a sine) away from w;
    // otherwise |w.y| is at most 0.8 and the y axis serves, with a sine of at least 0.6.
    u = glm::normalize(
        glm::cross(w, std::abs(w.x) < 0.6 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0)));
    // w and u are perpendicular unit vectors, so v needs no normalising. In this order cross(u, v)
    // is w, which makes counter-clockwise in (u, v) counter-clockwise as seen from the normal's
    // side.
    v = glm::cross(w, u);
}

// Convex hull of the points seen along n (monotone chain in double), counter-clockwise.
std::vector<glm::dvec2> Hull2D(const std::vector<Vec3>& points, Vec3 n) {
    glm::dvec3 u, v;
    PlaneAxes(n, u, v);
    std::vector<glm::dvec2> p;
    for (const Vec3& q : points)
        p.emplace_back(glm::dot(glm::dvec3(q), u), glm::dot(glm::dvec3(q), v));
    // Ordered by x and then y, so that one pass forward builds the lower chain and one pass back
    // the upper chain.
    std::sort(p.begin(), p.end(),
              [](auto a, auto b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](glm::dvec2 o, glm::dvec2 a, glm::dvec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::dvec2> h(2 * p.size() + 1);
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // A turn that is not strictly to the left removes the middle point. For (0,0), (0,1),
        // (1,0) the cross product is -1, so (0,1) leaves the lower chain; the pass back picks it
        // up again.
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // Starts at the last but one point, as the last already ends the lower chain. The limit t
    // keeps this pass from removing points of that chain.
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // The pass back ends on the first point again, so that repeated entry is cut off.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

// Shoelace formula, positive for a counter-clockwise outline. The unit square (0,0), (1,0), (1,1),
// (0,1) adds 0 + 1 + 1 + 0, and half of that is 1.
double Area2D(const std::vector<glm::dvec2>& poly) {
    double a = 0.0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const glm::dvec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - p.y * q.x;
    }
    return 0.5 * a;
}

// Distance from the hull's boundary, seen along n.
double FromHullEdge(const std::vector<glm::dvec2>& hull, Vec3 point, Vec3 n) {
    glm::dvec3 u, v;
    PlaneAxes(n, u, v);
    const glm::dvec2 q(glm::dot(glm::dvec3(point), u), glm::dot(glm::dvec3(point), v));
    double best = 1e300;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const glm::dvec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        // Clamping keeps the nearest point on the side itself. For q = (2,1) and the side (0,0) to
        // (1,0), t would be 2; clamped to 1 it gives the distance to the end (1,0), not the
        // distance 1 to the endless line.
        const double t = glm::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0, 1.0);
        best = std::min(best, glm::length(q - (a + (b - a) * t)));
    }
    return best;
}

TEST(Cap, SquareSectionWithEachCornerTwiceGivesTwoFanTrianglesPerSide) {
    // The section of a box: each corner comes from the two triangles sharing its edge.
    const std::vector<Vec3> corners{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    std::vector<Vec3> points;
    // Each side adds both of its ends, so the 4 corners arrive as 8 points.
    for (int i = 0; i < 4; ++i) {
        points.push_back(corners[i]);
        points.push_back(corners[(i + 1) % 4]);
    }
    auto cut = Records(points);
    const Vec3 n(0, 1, 0);
    // The two lists start with different lengths, so an index counted from zero, or from the wrong
    // list, shows up: cap indices must start at 5 on one side and at 3 on the other.
    std::vector<Vec3> neg(5, Vec3(7.0f)), pos(3, Vec3(7.0f));  // surface vertices come first
    const KapakUcgenCifti cap = Ext::KapakOlusturUcgenleriDondur(cut, n, neg, pos);

    ASSERT_EQ(6u, cap.negUcgenler.size());
    ASSERT_EQ(6u, cap.pozUcgenler.size());
    // The four corners are added once each, without a centre point: 5 + 4 = 9 here and 3 + 4 = 7
    // below.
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

TEST(Cap, PointsAlongAnEdgeStayOnTheRimOfACapFannedFromTheCentre) {
    // The pieces' surfaces end at every one of these points: a cap whose rim skipped one would
    // leave a slit there.
    std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0},    {3, 0, 0},
                             {3, 0, 1}, {2, 0, 1}, {0.5f, 0, 1}, {0, 0, 1}};
    auto cut = Records(points);
    std::vector<Vec3> neg, pos;
    const KapakUcgenCifti cap = Ext::KapakOlusturUcgenleriDondur(cut, {0, -1, 0}, neg, pos);
    EXPECT_EQ(9u, neg.size());  // every point and the centre
    EXPECT_EQ(9u, pos.size());
    // Eight rim points around a centre make 8 triangles. A fan from one of the corners would
    // instead produce triangles without area along the sides that hold extra points.
    EXPECT_EQ(24u, cap.negUcgenler.size());
    for (const Vec3& p : points)
        EXPECT_EQ(1, std::count(neg.begin(), neg.end(), p)) << p.x << " " << p.z;
    EXPECT_NEAR(3.0, CapArea(neg, cap.negUcgenler, {0, -1, 0}), 1e-5);
    EXPECT_NEAR(3.0, CapArea(pos, cap.pozUcgenler, {0, 1, 0}), 1e-5);
    for (const auto* tris : {&cap.negUcgenler, &cap.pozUcgenler}) {
        // The address of the index list tells which vertex list its indices refer to.
        const auto& verts = tris == &cap.negUcgenler ? neg : pos;
        for (std::size_t k = 0; k < tris->size(); k += 3) {
            const Vec3 a = verts[(*tris)[k]], b = verts[(*tris)[k + 1]], c = verts[(*tris)[k + 2]];
            EXPECT_GT(glm::length(glm::cross(b - a, c - a)), 1e-3f) << "a flat cap triangle";
        }
    }
}

TEST(Cap, IsTheWholeHullWhateverThePointsAreLike) {
    // Each case: points that broke the angle-sorted hull, and the normal of their plane.
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        Vec3 normal;
    };
    std::vector<Case> cases = {
        {"every point twice, the pivot's copy among them",
         {{0, 0, 0}, {1, -1, 0}, {1, -1, 0}, {2, 1, 0}, {2, 1, 0}, {0, 0, 0}},
         {0, 0, 1}},
        {"points on one ray from the left-most point",
         {{0, 0, 0}, {1, 0, 1e-7f}, {2, 0, 2e-7f}, {3, 0, 3.0000002e-7f}, {3, 0, 3}, {0, 0, 3}},
         {0, 1, 0}},
        {"a square with a point on each side, one a hair inside",
         {{-2, -2, 0},
          {0, -2, 0},
          {2, -2, 0},
          {2, -1e-6f, 0},
          {2, 2, 0},
          {1.5f, 2, 0},
          {-2, 2, 0},
          {-2, 0, 0},
          {0.5f, 0.3f, 0}},
         {0, 0, -1}},
        {"a long thin section",
         {{0, 0, 0}, {1, 0, 2e-5f}, {1, 0, 0}, {0.5f, 0, 1e-5f}, {0.25f, 0, 0}},
         {0, 1, 0}},
    };
    // A 16-gon in a plane whose normal is all but perpendicular to y.
    const Vec3 tilted = glm::normalize(Vec3(1.0f, 1e-6f, 0.3f));
    glm::dvec3 u, v;
    PlaneAxes(tilted, u, v);
    Case circle{"a plane nearly along y", {}, tilted};
    for (int i = 0; i < 16; ++i) {
        const double a = 6.283185307179586 * i / 16.0;
        const Vec3 p(u * std::cos(a) + v * std::sin(a));
        // Each point goes in twice, as two neighbouring triangles of a mesh would deliver it.
        circle.points.push_back(p);
        circle.points.push_back(p);
    }
    cases.push_back(circle);

    for (const Case& c : cases) {
        auto cut = Records(c.points);
        std::vector<Vec3> neg, pos;
        const KapakUcgenCifti cap = Ext::KapakOlusturUcgenleriDondur(cut, c.normal, neg, pos);
        const auto hull = Hull2D(c.points, c.normal);
        const double area = std::abs(Area2D(hull));
        const Vec3 n = glm::normalize(c.normal);
        // The tolerance scales with the area. The thin section covers only 0.5 * 1 * 2e-5 = 1e-5,
        // so with a fixed tolerance of 1e-5 even a missing cap would pass.
        EXPECT_NEAR(area, CapArea(neg, cap.negUcgenler, n), 1e-5 * area) << c.what;
        EXPECT_NEAR(area, CapArea(pos, cap.pozUcgenler, -n), 1e-5 * area) << c.what;
        // Rough distance of the section from the origin, used to widen the rim tolerance where
        // float coordinates are coarser.
        const float size = glm::length(Hull2D(c.points, c.normal).front());
        for (const Vec3& p : c.points) {
            // Points clearly inside the hull, such as (0.5, 0.3, 0) in the square, need not appear
            // in the cap; the others must.
            if (FromHullEdge(hull, p, c.normal) > 1e-6 * std::max(1.0f, size)) continue;
            EXPECT_GE(std::count(neg.begin(), neg.end(), p), 1)
                << c.what << ": a rim point left out";
        }
    }
    // The smallest: one triangle per side.
    auto cut = Records(cases[0].points);
    std::vector<Vec3> neg, pos;
    const KapakUcgenCifti cap = Ext::KapakOlusturUcgenleriDondur(cut, {0, 0, 1}, neg, pos);
    EXPECT_EQ(3u, cap.negUcgenler.size());
    EXPECT_EQ(3u, cap.pozUcgenler.size());
    EXPECT_NEAR(1.5, CapArea(neg, cap.negUcgenler, {0, 0, 1}), 1e-6);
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
    // Five corners without a centre point give a fan of 5 - 2 = 3 triangles.
    EXPECT_EQ(9u, cap.negUcgenler.size());
    // The hull is the 2 by 2 square without the triangle (2,1), (2,2), (1,2): 4 - 0.5 = 3.5.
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
        // No vertices may be left behind either, since no triangle would use them.
        EXPECT_TRUE(neg.empty()) << c.what;
    }
}

TEST(Projection, RowChosenByTheNormal) {
    struct Case {
        Vec3 normal;
        Vec2 expected;  // of the point (1, 2, 3)
        bool reverse;
    };
    // The kept pair is (x, y), (x, z) or (z, y). The flag is true when the first kept axis crossed
    // with the second points to the normal's side: x cross y is +z, so true for +z, while x cross
    // z is -y, so false for +y.
    const Case cases[] = {
        {{0, 0, 1}, {1, 2}, true},
        {{0, 0, -1}, {1, 2}, false},
        {{0, 1, 0}, {1, 3}, false},
        {{0, -1, 0}, {1, 3}, true},
        {{1, 0, 0}, {3, 2}, false},
        {{-1, 0, 0}, {3, 2}, true},
        {{0.6f, 0.8f, 0}, {1, 3}, false},
        {{0.8f, 0.6f, 0}, {1, 3}, false},  // y still carries enough
    };
    const auto points = Records({{1, 2, 3}});
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails unless Projeksiyon
        // writes the flag.
        bool reverse = !c.reverse;
        const auto out = Ext::Projeksiyon(points, c.normal, reverse);
        ASSERT_EQ(1u, out.size());
        EXPECT_EQ(c.expected, out[0].vector)
            << c.normal.x << " " << c.normal.y << " " << c.normal.z;
        EXPECT_EQ(c.reverse, reverse) << c.normal.x << " " << c.normal.y << " " << c.normal.z;
        // -1 marks a point that has no place in a vertex list yet.
        EXPECT_EQ(-1, out[0].indis);
        EXPECT_EQ(0.0f, out[0].angle);
    }
}

TEST(Projection, ANormalLeaningOnNoChosenAxisProjectsOntoThePlaneItself) {
    // Dropping y for these would squeeze the section by the tiny y share of the normal.
    for (const Vec3 n : {Vec3(0.7f, 1e-30f, 0.7f), Vec3(1.0f, 1e-6f, 0.3f), Vec3(0.9f, 0.3f, 0.1f),
                         Vec3(1e-7f, 0.0f, -1.0f)}) {
        const Vec3 w = glm::normalize(n);
        glm::dvec3 u, v;
        PlaneAxes(w, u, v);
        // A unit square in that plane, counter-clockwise seen from the normal's side.
        std::vector<Vec3> square;
        for (const glm::dvec2 c :
             {glm::dvec2(0, 0), glm::dvec2(1, 0), glm::dvec2(1, 1), glm::dvec2(0, 1)}) {
            square.emplace_back(u * c.x + v * c.y);
        }
        bool reverse = false;
        const auto out = Ext::Projeksiyon(Records(square), n, reverse);
        ASSERT_EQ(4u, out.size());
        double area = 0.0;
        for (int i = 0; i < 4; ++i) {
            const Vec2 a = out[i].vector, b = out[(i + 1) % 4].vector;
            // Equal sides alone would also admit a slanted rhombus; together with the area of 1
            // below they show that the square keeps its shape.
            EXPECT_NEAR(1.0f, glm::distance(a, b), 1e-5f) << "side " << i << " of " << n.y;
            area += 0.5 * (a.x * b.y - a.y * b.x);
        }
        EXPECT_NEAR(1.0, area, 1e-5) << "counter-clockwise stays so";  // facing along n...
        EXPECT_TRUE(reverse) << "...which is what reverse says";
    }
}

TEST(Pivot, LeftMostThenTopMostLastOfEquals) {
    std::vector<SiralamasiKolayN2> list{{1, 5, 0}, {0, 1, 1}, {0, 3, 2}, {0, 3, 3}, {0, -4, 4}};
    // Four entries share the smallest x, 0. The highest y among them is 3, held by 2 and 3, and
    // the later one wins. The pivot is also removed from the list.
    const SiralamasiKolayN2 p = Ext::PopLeftMost(list);
    EXPECT_EQ(3, p.indis);
    EXPECT_EQ(4u, list.size());
    EXPECT_EQ(0, std::count_if(list.begin(), list.end(), [](auto& s) { return s.indis == 3; }));
}

TEST(AngleSort, SortsAroundTheCentreAndKeepsTheFarthestOfARay) {
    const SiralamasiKolayN2 centre(0, 0, -1);
    // One ray at squared distances 2, 18, 8; one below the x axis, one straight up, one at the
    // centre itself.
    const std::vector<SiralamasiKolayN2> in{{1, 1, 0}, {3, 3, 1}, {2, -1, 5},
                                            {2, 2, 2}, {0, 4, 6}, {0, 0, 7}};
    const auto out = Ext::AciyaGoreSirala(in, centre);
    std::vector<int> ids;
    for (const auto& r : out)
        ids.push_back(r.indis);
    // Entry 1 stands for the ray at 45 degrees, 6 lies at 90 and 5 at about 333. Entry 7 has no
    // direction from the centre and is dropped.
    EXPECT_EQ((std::vector<int>{1, 6, 5}), ids);  // counter-clockwise from the +x direction
    ASSERT_EQ(3u, out.size());
    EXPECT_FLOAT_EQ(18.0f, out[0].distance);
    EXPECT_LT(out[0].angle, out[1].angle);
    EXPECT_LT(out[1].angle, out[2].angle);

    // Equal angle and distance: one of them survives.
    const auto tie = Ext::AciyaGoreSirala({{1, 1, 7}, {1, 1, 8}}, centre);
    // Only the number is checked; which of the two equal entries remains is left open.
    ASSERT_EQ(1u, tie.size());

    // Points a few ulps apart keep their true order (a float angle could not tell them apart).
    const auto fine = Ext::AciyaGoreSirala({{1, 1e-7f, 1}, {1, 3e-7f, 2}, {1, 2e-7f, 3}}, centre);
    ASSERT_EQ(3u, fine.size());
    // Sorted by height they run 1e-7, 2e-7, 3e-7, which are the entries 1, 3, 2.
    EXPECT_EQ(1, fine[0].indis);
    EXPECT_EQ(3, fine[1].indis);
    EXPECT_EQ(2, fine[2].indis);
}

TEST(Hull, KeepsEveryPointOnTheRimAndClosesBackToTheStart) {
    // A square with points on its sides (one a hair inside, as rounding leaves it) and one well
    // inside, sorted around the centre.
    const std::vector<SiralamasiKolayN2> points{{-2, -2, 0},       {2, -2, 1},   {2, 0, 2},
                                                {2 - 1e-7f, 1, 3}, {2, 2, 4},    {0, 2, 5},
                                                {-2, 2, 6},        {1, 0.2f, 7}, {-2, 0, 8}};
    const auto hull = Ext::HullFromSorted(Ext::AciyaGoreSirala(points, {0, 0, -1}));
    std::vector<int> ids;
    for (const auto& h : hull)
        ids.push_back(h.indis);
    // From the left-most (of those the top-most) point, counter-clockwise.
    EXPECT_EQ((std::vector<int>{6, 8, 0, 1, 2, 3, 4, 5}), ids);
    // False because points such as (2, 0) lie along a side; the same square with only its four
    // corners gives true.
    EXPECT_FALSE(Ext::HepsiKose(hull));
    EXPECT_TRUE(Ext::HepsiKose(Ext::HullFromSorted(
        Ext::AciyaGoreSirala({{-2, -2, 0}, {2, -2, 1}, {2, 2, 4}, {-2, 2, 6}}, {0, 0, -1}))));

    EXPECT_TRUE(Ext::CCW({0, 0}, {1, 0}, {1, 1}));
    // Three points on a line do not count as a counter-clockwise turn.
    EXPECT_FALSE(Ext::CCW({0, 0}, {1, 0}, {2, 0}));
    EXPECT_FALSE(Ext::CCW({0, 0}, {1, 0}, {1, -1}));
}

TEST(Fan, WindsForwardOrBackAndSharesTheFirstCorner) {
    auto cut = Records({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    std::vector<Vec3> verts;
    std::vector<int> tris;
    Ext::CokgenleMesheEkle(cut, {0, 1, 2, 3}, verts, tris, false);
    // Four corners give two triangles that both start at corner 0.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 2, 3}), tris);
    EXPECT_EQ(4u, verts.size());

    // indis remembers where a corner was placed in the vertex list. That list is emptied below, so
    // without this reset the corners would count as already placed.
    for (auto& k : cut)
        k.indis = -1;
    verts.clear();
    tris.clear();
    Ext::CokgenleMesheEkle(cut, {0, 1, 2, 3}, verts, tris, true);
    // These are positions in verts, not corner numbers. The corners are placed in the order 0, 2,
    // 1, 3, so the triangles are 0, 2, 1 and 0, 3, 2, the reverse of the forward winding.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 3, 1}), tris);
    EXPECT_EQ(Vec3(1, 1, 0), verts[1]);  // corner 2 placed first in the backward fan

    tris.clear();
    // Two corners enclose nothing, so no triangle may be written.
    Ext::CokgenleMesheEkle(cut, {0, 1}, verts, tris, false);
    EXPECT_TRUE(tris.empty());
}

}  // namespace
