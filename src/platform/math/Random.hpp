#pragma once

#include <cstdint>
#include <random>

#include "platform/math/Types.hpp"

namespace eng {

// Seedable uniform random source. Random::Shared() is the engine's one stream.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eedULL);

    void Seed(std::uint64_t seed);
    int Range(int minInclusive, int maxExclusive);        // [a, b); a >= b gives a
    float Range(float minInclusive, float maxInclusive);  // [a, b]
    float Value();                                        // [0, 1]
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();
    Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                   float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f);

    static Random& Shared();

private:
    std::mt19937_64 engine_;
};

// h, s, v in [0, 1]; alpha 1.
Color HSVToRGB(float h, float s, float v);

}  // namespace eng
