/*
 * Builds eight long-handled weapons out of builder primitives, laid along z with the grip at the
 * low end and the head at the high end. WeaponModels::Polearm selects the shape function by enum
 * value, and each function appends its parts to the shared builder. Parts are separate closed
 * shapes that overlap rather than join, so moving one may open a gap or bury its neighbour. No
 * function here changes the builder's placement, so everything lands in the placement that is
 * already set.
 */
#include <cmath>

#include "content/weapons/WeaponMeshBuilder.hpp"
#include "content/weapons/WeaponModels.hpp"
#include "content/weapons/WeaponPalette.hpp"

namespace content {

using eng::Vec2;
using eng::Vec3;
using game::TumSilahlar;
using namespace weapon_palette;

namespace {

constexpr float kPi = 3.1415926f;

// Runs along the z axis from z0 to z1 with six sides and closed ends. z0 should be the lower end,
// as in the calls here.
void Shaft(WeaponMeshBuilder& b, float z0, float z1, float r, eng::Color c) {
    b.Cylinder(Vec3(0.0f, 0.0f, z0), Vec3(0.0f, 0.0f, z1), r, 6, c);
}

void Boru(WeaponMeshBuilder& b) {
    const eng::Color pipe{0.6f, 0.64f, 0.68f, 1.0f};
    const eng::Color rust{0.7f, 0.36f, 0.16f, 1.0f};
    b.Lathe({{0.028f, -0.5f}, {0.028f, 0.5f}}, 8, pipe);
    b.Lathe({{0.038f, -0.52f}, {0.038f, -0.44f}}, 8, kIron);
    b.Lathe({{0.038f, 0.08f}, {0.038f, 0.14f}}, 8, rust);
    // An elbow joint at the top, its open end capped by a flange.
    b.Lathe({{0.04f, 0.48f}, {0.04f, 0.58f}}, 8, kIron);
    // The side arm starts on the axis, so its inner end is hidden in the joint of radius 0.04. The
    // flange then overlaps its outer end by 0.01.
    b.Cylinder(Vec3(0.0f, 0.0f, 0.53f), Vec3(0.0f, 0.12f, 0.53f), 0.03f, 8, pipe);
    b.Cylinder(Vec3(0.0f, 0.11f, 0.53f), Vec3(0.0f, 0.14f, 0.53f), 0.046f, 8, kIron);
    // A flat box through the pipe that shows as a patch on both x sides: it reaches 0.032 while
    // the pipe's radius is 0.028.
    b.Box(Vec3(0.0f, 0.0f, -0.2f), Vec3(0.064f, 0.02f, 0.05f), rust);
}

// The profile starts and ends at radius 0, so the bat closes itself and Lathe adds no end caps.
void Beyzbol(WeaponMeshBuilder& b) {
    b.Lathe({{0.0f, -0.52f},
             {0.05f, -0.51f},
             {0.05f, -0.49f},
             {0.024f, -0.47f},
             {0.024f, -0.2f},
             {0.032f, 0.0f},
             {0.055f, 0.25f},
             {0.062f, 0.5f},
             {0.05f, 0.6f},
             {0.0f, 0.62f}},
            10, kWood);
    b.Lathe({{0.028f, -0.46f}, {0.028f, -0.24f}}, 10, kBlack);
    // The band follows the bat's taper about 0.002 above the wood. It must keep the same 10
    // segments: with other facets the wood's corners would poke through its flat sides.
    b.Lathe({{0.058f, 0.3f}, {0.06f, 0.36f}}, 10, kRed);
}

void Golf(WeaponMeshBuilder& b) {
    b.Lathe({{0.026f, -0.5f}, {0.026f, -0.26f}, {0.01f, -0.22f}}, 8, kBlack);
    Shaft(b, -0.22f, 0.56f, 0.01f, kSteelDark);
    // The iron head, angled off the shaft.
    b.Plate({{-0.02f, 0.52f}, {0.16f, 0.53f}, {0.18f, 0.6f}, {0.16f, 0.64f}, {-0.005f, 0.62f}},
            0.04f, kSteel);
    // The face lines are raised strips on the +x side only. They span x from 0.019 to 0.023,
    // rooted in the head, whose face is at 0.02.
    for (float z : {0.56f, 0.585f, 0.61f})
        b.Box(Vec3(0.021f, 0.08f, z), Vec3(0.004f, 0.15f, 0.006f), kIron);
}

void Kargi(WeaponMeshBuilder& b) {
    Shaft(b, -0.62f, 0.4f, 0.02f, kWood);
    b.Lathe({{0.028f, 0.36f}, {0.028f, 0.45f}}, 6, kIron);
    // The two edges mirror each other in y: the sine makes them 0.058 from the axis at t = 0.5 and
    // 0.018 at t = 0 or 1, giving a leaf shape.
    b.Plate(BladeOutline(
                0.44f, 0.74f, 6, Vec2(0.0f, 0.8f),
                [](float t) { return -0.018f - 0.04f * std::sin(kPi * t); },
                [](float t) { return 0.018f + 0.04f * std::sin(kPi * t); }),
            0.018f, kSteel);
    // The cone points down the shaft. It thins to the shaft's radius of 0.02 at about z = 0.27,
    // and below that it is hidden inside the wood.
    b.Cone(Vec3(0.0f, 0.0f, 0.38f), Vec3(0.0f, 0.0f, 0.2f), 0.05f, 6, kRed);
    b.Lathe({{0.026f, -0.66f}, {0.026f, -0.6f}}, 6, kIron);
}

void Mace(WeaponMeshBuilder& b) {
    Shaft(b, -0.5f, 0.36f, 0.022f, kWoodDark);
    b.Lathe({{0.03f, -0.46f}, {0.03f, -0.24f}}, 6, kLeather);
    b.Sphere(Vec3(0.0f, 0.0f, -0.5f), 0.032f, 6, 4, kIron);
    const Vec3 c(0.0f, 0.0f, 0.46f);
    b.Sphere(c, 0.11f, 10, 7, kIron);
    // Spike directions cover the ball except straight down, where the shaft enters. They differ in
    // length, (0.7, 0.7, 0.4) being about 1.07 long, so the loop normalises each to give equal
    // spikes.
    const Vec3 dirs[] = {{1, 0, 0},
                         {-1, 0, 0},
                         {0, 1, 0},
                         {0, -1, 0},
                         {0, 0, 1},
                         {0.7f, 0.7f, 0.4f},
                         {-0.7f, 0.7f, 0.4f},
                         {0.7f, -0.7f, 0.4f},
                         {-0.7f, -0.7f, 0.4f},
                         {0.7f, 0.7f, -0.5f},
                         {-0.7f, 0.7f, -0.5f},
                         {0.7f, -0.7f, -0.5f},
                         {-0.7f, -0.7f, -0.5f}};
    for (Vec3 d : dirs) {
        const Vec3 n = glm::normalize(d);
        // The base sits 0.02 below the ball's nominal surface, deep enough to hide its rim under
        // the flat facets, and the tip stands 0.09 above it.
        b.Cone(c + n * 0.09f, c + n * 0.2f, 0.03f, 5, kSteel);
    }
}

void Naginata(WeaponMeshBuilder& b) {
    Shaft(b, -0.66f, 0.3f, 0.02f, kRed);
    b.Lathe({{0.026f, -0.7f}, {0.026f, -0.64f}}, 6, kGold);
    b.Lathe({{0.03f, 0.26f}, {0.03f, 0.34f}}, 6, kBlack);
    b.Lathe({{0.05f, 0.34f}, {0.05f, 0.355f}}, 8, kGold);
    // Shifts both edges sideways by the square of t, so the blade starts straight and curves more
    // towards the tip. At t = 1 the shift is 0.07 and the edges lie at y = 0.04 and 0.095, beside
    // the tip point at y = 0.1.
    auto bend = [](float t) { return 0.07f * t * t; };
    b.Plate(BladeOutline(
                0.35f, 0.76f, 8, Vec2(0.07f + 0.03f, 0.8f),
                [&](float t) { return bend(t) - 0.03f - 0.02f * std::sin(kPi * t); },
                [&](float t) { return bend(t) + 0.025f; }),
            0.014f, kSteel);
}

void Orak(WeaponMeshBuilder& b) {
    b.Lathe({{0.02f, -0.5f}, {0.028f, -0.45f}, {0.026f, 0.02f}, {0.022f, 0.06f}}, 8, kWood);
    b.Lathe({{0.03f, 0.04f}, {0.03f, 0.1f}}, 6, kIron);
    // A crescent blade that leaves the handle's top and curls forward.
    std::vector<Vec2> p;
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
        // The outer edge sweeps from the handle side at y = -0.03, over the top at z = 0.42, and a
        // little past the far side to about (0.34, -0.025).
        const float a = kPi * (1.0f - 1.1f * i / n);
        p.emplace_back(0.16f + 0.19f * std::cos(a), 0.08f + 0.34f * std::sin(a));
    }
    // Walks back along a smaller arc to close the crescent. Both end indices are left out, so the
    // blade narrows to the outer arc's end points, and the outline has 13 + 11 = 24 corners.
    for (int i = n - 1; i >= 1; --i) {
        const float a = kPi * (1.0f - 1.05f * i / n);
        p.emplace_back(0.16f + 0.15f * std::cos(a), 0.08f + 0.27f * std::sin(a));
    }
    b.Plate(p, 0.012f, kSteel);
}

void Trident(WeaponMeshBuilder& b) {
    Shaft(b, -0.64f, 0.36f, 0.02f, kBronze);
    b.Lathe({{0.028f, -0.66f}, {0.028f, -0.6f}}, 6, kGold);
    b.Box(Vec3(0.0f, 0.0f, 0.38f), Vec3(0.03f, 0.22f, 0.04f), kGold);
    for (float y : {-0.1f, 0.0f, 0.1f}) {
        // The exact comparison works because the middle value is the literal 0.0f. That prong is
        // 0.08 longer, and each box below spans z from 0.4 to top, with the barb's point 0.1
        // higher.
        const float top = y == 0.0f ? 0.74f : 0.66f;
        b.Box(Vec3(0.0f, y, 0.5f * (0.4f + top)), Vec3(0.024f, 0.022f, top - 0.4f), kGold);
        b.Plate({{y - 0.034f, top}, {y + 0.034f, top}, {y, top + 0.1f}}, 0.022f, kGold);
    }
}

}  // namespace

// A value that belongs to another group falls through to default and adds no geometry.
void WeaponModels::Polearm(TumSilahlar weapon, WeaponMeshBuilder& b) {
    switch (weapon) {
        case TumSilahlar::Boru:
            return Boru(b);
        case TumSilahlar::Beyzbol:
            return Beyzbol(b);
        case TumSilahlar::Golf:
            return Golf(b);
        case TumSilahlar::Kargi:
            return Kargi(b);
        case TumSilahlar::Mace:
            return Mace(b);
        case TumSilahlar::Naginata:
            return Naginata(b);
        case TumSilahlar::Orak:
            return Orak(b);
        case TumSilahlar::Trident:
            return Trident(b);
        default:
            return;
    }
}

}  // namespace content
