#include "platform/math/Random.hpp"

#include <cmath>
#include <limits>

#include "platform/math/MathUtil.hpp"

namespace eng {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr std::uint64_t kValueSteps = std::uint64_t{1} << 24;  // float mantissa resolution

// Uniform in [0, span) without modulo bias. Written out rather than using
// std::uniform_int_distribution so a seed gives the same stream with every standard library.
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t span) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = max - (max % span + 1) % span;  // largest multiple of span, - 1
    std::uint64_t x = engine();
    while (x > limit)
        x = engine();
    return x % span;
}

}  // namespace

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) {
    engine_.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(Below(engine_, span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!std::isfinite(minInclusive) || !std::isfinite(maxInclusive)) return minInclusive;
    const float v = Value();
    // Weighted sum rather than a + (b - a) * v: b - a can overflow for far-apart bounds.
    const float r = minInclusive * (1.0f - v) + maxInclusive * v;
    // Rounding may step one ulp past a bound; both bounds are part of the range.
    const float lo = std::fmin(minInclusive, maxInclusive);
    const float hi = std::fmax(minInclusive, maxInclusive);
    return std::fmin(std::fmax(r, lo), hi);
}

float Random::Value() {
    // Steps 0 .. 2^24 inclusive, so both 0 and 1 can come out.
    return static_cast<float>(Below(engine_, kValueSteps + 1)) / static_cast<float>(kValueSteps);
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        const Vec3 p = InsideUnitSphere();
        // Too close to the centre the direction is mostly rounding noise.
        if (glm::dot(p, p) > 1e-4f) return math::Normalized(p);
    }
}

Quat Random::Rotation() {
    // Uniform over all rotations (Shoemake's method).
    const float u1 = Value();
    const float u2 = Value() * kTwoPi;
    const float u3 = Value() * kTwoPi;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(
        Quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax) {
    const float h = math::LerpUnclamped(hueMin, hueMax, Value());
    const float s = math::LerpUnclamped(saturationMin, saturationMax, Value());
    const float v = math::LerpUnclamped(valueMin, valueMax, Value());
    return HSVToRGB(h, s, v);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Color HSVToRGB(float h, float s, float v) {
    h = math::Repeat(h, 1.0f);  // hue wraps: 1 is red again
    s = math::Clamp01(s);
    v = math::Clamp01(v);
    const float h6 = h * 6.0f;
    const float sector = std::floor(h6);
    const float f = h6 - sector;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (static_cast<int>(sector) % 6) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

}  // namespace eng
