/*
 * Draws long runs from seeded generators and checks their bounds, rough evenness, repeatability,
 * and the vectors, rotations and colours made from them. Integer ranges leave out the upper bound,
 * while float ranges may return either one. The seeds are fixed, so the statistical tolerances
 * give the same verdict on each run. The conversion from hue, saturation and value is checked
 * separately against known colours.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "platform/math/Random.hpp"

namespace eng {
namespace {

constexpr int kDraws = 20000;

TEST(Random, IntRangeExcludesUpperBound) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 5}, {-3, 3}, {7, 8}, {-10, -6}};
    Random rng(42);
    for (const Case& c : cases) {
        std::vector<int> seen(static_cast<size_t>(c.b - c.a), 0);
        for (int i = 0; i < kDraws; ++i) {
            const int v = rng.Range(c.a, c.b);
            // These must stop the test at once, because a value out of range would index outside
            // seen below.
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            ++seen[static_cast<size_t>(v - c.a)];
        }
        // Roughly uniform: no value starved or favoured.
        const double expected = static_cast<double>(kDraws) / static_cast<double>(seen.size());
        // For 0..5 each value is expected 4000 times, give or take 400, which is about seven
        // standard deviations.
        for (int n : seen)
            EXPECT_NEAR(expected, n, expected * 0.1) << c.a << ".." << c.b;
    }
    // An empty or reversed range returns its first bound.
    EXPECT_EQ(5, rng.Range(5, 5));
    EXPECT_EQ(9, rng.Range(9, 2));
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in an int, so a plain b - a would overflow.
        const int v = rng.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeStaysInsideBothBounds) {
    Random rng(7);
    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float r = rng.Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        const float n = rng.Range(-2.0f, -1.5f);
        ASSERT_GE(n, -2.0f);
        ASSERT_LE(n, -1.5f);
    }
    // The mean of 20000 even draws strays by about 0.002, well inside this tolerance.
    EXPECT_NEAR(0.5, sum / kDraws, 0.01);
    // Equal bounds must come back exactly, however the two weights round.
    for (float x : {3.0f, 0.1f, -7.3f, 1e-20f}) {
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(x, rng.Range(x, x));
    }
    // The width is 6e38, above the largest float, so computing high - low first would give
    // infinity.
    const float wide = rng.Range(-3.0e38f, 3.0e38f);
    EXPECT_TRUE(std::isfinite(wide));
}

TEST(Random, SameSeedSameStream) {
    // Integer and float draws alternate, so the comparison covers both kinds taking turns on one
    // stream.
    auto draw = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.Range(0, 1000)));
            out.push_back(r.Range(-1.0f, 1.0f));
        }
        return out;
    };
    Random a(123), b(123), c(124);
    const std::vector<float> first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    // Seeding again must restart the stream in full, with nothing left over from the earlier
    // draws.
    a.Seed(123);
    EXPECT_EQ(first, draw(a));
}

TEST(Random, SpheresRotationsColours) {
    Random rng(9);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(glm::length(rng.InsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(1.0f, glm::length(rng.OnUnitSphere()), 1e-5f);
        ASSERT_NEAR(1.0f, glm::length(rng.Rotation()), 1e-5f);
        // No channel can exceed the value component, which is at most 0.9 here.
        const Color c = rng.ColorHSV(0.5f, 0.7f, 0.2f, 0.8f, 0.3f, 0.9f);
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(c[k], 0.0f);
            ASSERT_LE(c[k], 0.9f + 1e-6f);
        }
        ASSERT_EQ(1.0f, c.w);
    }
    // Each pair of bounds is equal, so the draw has no influence and the colour must be exact.
    const Color red = rng.ColorHSV(0, 0, 1, 1, 1, 1);
    EXPECT_EQ(Color(1, 0, 0, 1), red);
    EXPECT_EQ(&Random::Shared(), &Random::Shared());
}

TEST(HSVToRGB, KnownColours) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Hue runs from 0 to 1 round the circle, and 1 is red again. For (0.25, 0.5, 0.8) the lowest
    // channel is 0.8 * (1 - 0.5) = 0.4, and red, half way down from yellow to green, is 0.6.
    // Saturation 2 and value -1 clamp to 1 and 0, which gives black.
    const Case cases[] = {
        {0, 1, 1, {1, 0, 0, 1}},
        {1.0f / 6, 1, 1, {1, 1, 0, 1}},
        {1.0f / 3, 1, 1, {0, 1, 0, 1}},
        {0.5f, 1, 1, {0, 1, 1, 1}},
        {2.0f / 3, 1, 1, {0, 0, 1, 1}},
        {5.0f / 6, 1, 1, {1, 0, 1, 1}},
        {1, 1, 1, {1, 0, 0, 1}},
        {0.3f, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
        {0.25f, 0.5f, 0.8f, {0.6f, 0.8f, 0.4f, 1}},
        {0, 2, -1, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Color got = HSVToRGB(c.h, c.s, c.v);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(c.rgb[k], got[k], 1e-5f) << c.h << " ch " << k;
    }
}

}  // namespace
}  // namespace eng
