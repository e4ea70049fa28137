/*
 * Builds the ten bladed weapon models out of simple coloured solids. WeaponModels::Blade picks one
 * function by weapon, and that function adds its plates, boxes, lathes, bars and spheres to the
 * caller's builder. All of them share one frame: z runs from the grip, at negative z, to the tip,
 * y goes across the blade and x through its thickness. HandSwordPose depends on that frame: its
 * grip positions match the handle middles here, and it measures the farthest z of the mesh, so
 * moving a handle or lengthening a blade changes how the weapon sits in the hand.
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

// A wrapped grip from z0 to z1 with light bands across it.
void Grip(WeaponMeshBuilder& b, float z0, float z1, Vec2 size, eng::Color base, eng::Color wrap,
          int bands) {
    b.Box(Vec3(0.0f, 0.0f, 0.5f * (z0 + z1)), Vec3(size.x, size.y, z1 - z0), base);
    // Each band sits in the middle of its own equal slot and fills 40% of it. Katana's 5 bands
    // over -0.47 to -0.2 have slots of 0.054, so the first is centred at -0.443 and is 0.0216
    // long. The slightly larger cross-section lifts the bands clear of the core; with zero bands
    // the loop, and its division, is skipped.
    for (int i = 0; i < bands; ++i) {
        const float z = z0 + (z1 - z0) * (static_cast<float>(i) + 0.5f) / static_cast<float>(bands);
        b.Box(Vec3(0.0f, 0.0f, z), Vec3(size.x * 1.15f, size.y * 1.12f, (z1 - z0) / bands * 0.4f),
              wrap);
    }
}

void Katana(WeaponMeshBuilder& b) {
    // Both edges add the same bend, so the blade curves without changing width; the cubic term
    // alone narrows it, from 0.054 at t = 0 to 0.042 at t = 1. The tip's y, 0.05 + 0.026, repeats
    // the upper edge's value at t = 1 and must follow any change to the bend.
    auto bend = [](float t) { return 0.05f * t * t; };
    b.Plate(BladeOutline(
                -0.15f, 0.62f, 9, Vec2(0.05f + 0.026f, 0.66f),
                [&](float t) { return bend(t) - 0.028f + 0.012f * t * t * t; },
                [&](float t) { return bend(t) + 0.026f; }),
            0.014f, kSteel);
    b.Box(Vec3(0.0f, 0.0f, -0.16f), Vec3(0.022f, 0.064f, 0.03f), kGold);
    b.SetPlacement(eng::Mat4(1.0f));
    // Lathe points are (radius, z). The gold disc is a little wider and meets the black one at
    // -0.195, while its back face lies where the grip starts, at -0.2.
    b.Lathe({{0.068f, -0.195f}, {0.068f, -0.175f}}, 8, kBlack);
    b.Lathe({{0.072f, -0.2f}, {0.072f, -0.195f}}, 8, kGold);
    Grip(b, -0.47f, -0.2f, Vec2(0.034f, 0.05f), kBlack, kWhite, 5);
    b.Box(Vec3(0.0f, 0.0f, -0.48f), Vec3(0.04f, 0.056f, 0.025f), kGold);
}

void Dadao(WeaponMeshBuilder& b) {
    // The edges spread apart towards the tip: the width grows from 0.065 at t = 0 to 0.14 at t =
    // 1.
    b.Plate(BladeOutline(
                -0.14f, 0.6f, 7, Vec2(0.06f, 0.66f), [](float t) { return -0.035f - 0.05f * t; },
                [](float t) { return 0.03f + 0.025f * t * t; }, 0.9f),
            0.016f, kSteel);
    // Thicker than the blade it lies in (0.018 against 0.016), so the dark strip shows on the
    // faces instead of being buried.
    b.Plate({{-0.03f, -0.02f}, {0.03f, -0.02f}, {0.045f, 0.55f}, {0.04f, 0.57f}, {-0.03f, -0.02f}},
            0.018f, kSteelDark);
    b.Lathe({{0.06f, -0.17f}, {0.06f, -0.145f}}, 6, kGold);
    Grip(b, -0.45f, -0.17f, Vec2(0.034f, 0.046f), kWoodDark, kRed, 4);
    // Ring pommel.
    const int n = 8;
    // Eight bars chained round a circle of radius 0.05 centred at z = -0.5. The first starts at z
    // = -0.45, exactly the grip's back end, and the last ends at a full turn, which closes the
    // ring.
    for (int i = 0; i < n; ++i) {
        const float a0 = 6.2831853f * i / n, a1 = 6.2831853f * (i + 1) / n;
        b.Bar(Vec3(0.0f, 0.05f * std::sin(a0), -0.5f + 0.05f * std::cos(a0)),
              Vec3(0.0f, 0.05f * std::sin(a1), -0.5f + 0.05f * std::cos(a1)), 0.016f, kGold);
    }
    b.Box(Vec3(0.0f, 0.0f, -0.545f), Vec3(0.02f, 0.03f, 0.08f), kRed);
}

void Khopesh(WeaponMeshBuilder& b) {
    // A straight neck, then the crescent: its outer, sharpened side bulges towards +y and the
    // point curls back over the top.
    std::vector<Vec2> p = {{-0.022f, -0.16f}, {0.022f, -0.16f}, {0.022f, 0.1f}};
    // The two arcs have different centres as well as radii, which makes the crescent's thickness
    // vary along its length. HandSwordPose aims this weapon at a fixed point, (0.09, 0.45), rather
    // than the measured far end, so reshaping the arcs means revisiting that point.
    const Vec2 outer(-0.02f, 0.33f), inner(-0.05f, 0.35f);
    const int n = 10;
    for (int i = 0; i <= n; ++i) {
        const float a = (-80.0f + 205.0f * i / n) * 3.1415926f / 180.0f;
        p.emplace_back(outer.x + 0.22f * std::cos(a), outer.y + 0.22f * std::sin(a));
    }
    // The inner arc is walked backwards, from 110 down to -50 degrees, so the outline stays one
    // continuous loop; walked forwards it would cross itself.
    for (int i = n; i >= 0; --i) {
        const float a = (-50.0f + 160.0f * i / n) * 3.1415926f / 180.0f;
        p.emplace_back(inner.x + 0.14f * std::cos(a), inner.y + 0.14f * std::sin(a));
    }
    p.emplace_back(-0.022f, 0.1f);
    b.Plate(p, 0.016f, kBronze);
    // A sleeve slightly wider and thicker than the neck, covering it up to z = 0.1, where the
    // crescent begins.
    b.Box(Vec3(0.0f, 0.0f, 0.0f), Vec3(0.022f, 0.05f, 0.2f), kGold);
    Grip(b, -0.46f, -0.15f, Vec2(0.036f, 0.05f), kWoodDark, kGold, 3);
    b.Box(Vec3(0.0f, 0.0f, -0.48f), Vec3(0.05f, 0.08f, 0.04f), kGold);
}

void Leonidas(WeaponMeshBuilder& b) {
    // Leaf-shaped blade: narrow above the guard, widest two thirds up.
    auto w = [](float t) { return 0.028f + 0.03f * std::sin(3.1415926f * std::pow(t, 0.8f)); };
    // The half-width w is 0.028 at both ends and peaks at 0.058 where t to the power 0.8 is 0.5,
    // near t = 0.42. Mirroring it keeps the blade symmetric about y = 0.
    b.Plate(BladeOutline(
                -0.14f, 0.55f, 9, Vec2(0.0f, 0.62f), [&](float t) { return -w(t); },
                [&](float t) { return w(t); }),
            0.016f, kBronze);
    b.Plate({{-0.006f, -0.14f}, {0.006f, -0.14f}, {0.004f, 0.56f}, {-0.004f, 0.56f}}, 0.022f,
            kGold);
    b.Box(Vec3(0.0f, 0.0f, -0.16f), Vec3(0.04f, 0.16f, 0.035f), kGold);
    Grip(b, -0.4f, -0.175f, Vec2(0.034f, 0.042f), kLeather, kRed, 4);
    b.Sphere(Vec3(0.0f, 0.0f, -0.43f), 0.04f, 8, 5, kGold);
}

void Machete(WeaponMeshBuilder& b) {
    b.Plate({{-0.035f, -0.16f}, {-0.05f, 0.48f}, {-0.01f, 0.62f}, {0.045f, 0.6f}, {0.04f, -0.16f}},
            0.012f, kSteel);
    b.Plate({{0.03f, -0.16f}, {0.04f, -0.16f}, {0.045f, 0.58f}, {0.036f, 0.59f}}, 0.016f,
            kSteelDark);
    b.Box(Vec3(0.0f, 0.0f, -0.3f), Vec3(0.04f, 0.06f, 0.3f), kBlack);
    // Rivets 0.046 wide through a handle 0.04 wide, so their ends stand out on both sides.
    for (float z : {-0.38f, -0.3f, -0.22f})
        b.Box(Vec3(0.0f, 0.0f, z), Vec3(0.046f, 0.014f, 0.014f), kSteelDark);
    b.Box(Vec3(0.0f, 0.008f, -0.46f), Vec3(0.044f, 0.075f, 0.035f), kBlack);
}

void Scimitar(WeaponMeshBuilder& b) {
    // The bend is towards -y and reaches -0.16, carrying the tip to y = -0.22. HandSwordPose later
    // leans the whole model to bring that tip back onto the hand's line.
    auto bend = [](float t) { return -0.16f * t * t; };
    b.Plate(BladeOutline(
                -0.14f, 0.56f, 10, Vec2(-0.22f, 0.62f),
                [&](float t) { return bend(t) - 0.025f - 0.04f * t; },
                [&](float t) { return bend(t) + 0.022f; }, 0.9f),
            0.014f, kSteel);
    // Cross guard with curled ends.
    b.Box(Vec3(0.0f, 0.0f, -0.15f), Vec3(0.034f, 0.2f, 0.028f), kGold);
    // The end balls are shifted 0.02 forwards on one side and 0.02 backwards on the other, giving
    // the straight guard an S shape.
    b.Sphere(Vec3(0.0f, 0.105f, -0.13f), 0.022f, 6, 4, kGold);
    b.Sphere(Vec3(0.0f, -0.105f, -0.17f), 0.022f, 6, 4, kGold);
    Grip(b, -0.42f, -0.165f, Vec2(0.034f, 0.044f), kRed, kGold, 3);
    b.Sphere(Vec3(0.0f, -0.01f, -0.44f), 0.035f, 6, 4, kGold);
}

void Suvari(WeaponMeshBuilder& b) {
    auto bend = [](float t) { return 0.07f * t * t; };
    b.Plate(
        BladeOutline(
            -0.15f, 0.63f, 10, Vec2(0.07f + 0.01f, 0.68f),
            [&](float t) { return bend(t) - 0.022f; }, [&](float t) { return bend(t) + 0.016f; }),
        0.012f, kSteel);
    Grip(b, -0.42f, -0.17f, Vec2(0.032f, 0.044f), kBlack, kGold, 6);
    // Knuckle bow from the guard to the pommel on the edge side.
    b.Box(Vec3(0.0f, -0.02f, -0.16f), Vec3(0.03f, 0.11f, 0.022f), kGold);
    const Vec3 pts[] = {{0.0f, -0.07f, -0.16f},
                        {0.0f, -0.095f, -0.22f},
                        {0.0f, -0.1f, -0.3f},
                        {0.0f, -0.085f, -0.38f},
                        {0.0f, -0.03f, -0.44f}};
    // Four bars join five points, since each bar reads pts[i + 1]; the bound must stay one below
    // the number of points.
    for (int i = 0; i < 4; ++i)
        b.Bar(pts[i], pts[i + 1], 0.016f, kGold);
    b.Box(Vec3(0.0f, 0.0f, -0.44f), Vec3(0.036f, 0.05f, 0.03f), kGold);
}

void Sword(WeaponMeshBuilder& b) {
    b.Plate(BladeOutline(
                -0.13f, 0.58f, 4, Vec2(0.0f, 0.66f), [](float t) { return -0.036f + 0.01f * t; },
                [](float t) { return 0.036f - 0.01f * t; }),
            0.016f, kSteel);
    b.Plate({{-0.008f, -0.13f}, {0.008f, -0.13f}, {0.006f, 0.6f}, {-0.006f, 0.6f}}, 0.02f,
            kSteelDark);
    b.Box(Vec3(0.0f, 0.0f, -0.145f), Vec3(0.036f, 0.24f, 0.03f), kGold);
    Grip(b, -0.4f, -0.16f, Vec2(0.034f, 0.038f), kLeather, kWoodDark, 5);
    b.Sphere(Vec3(0.0f, 0.0f, -0.43f), 0.038f, 8, 5, kGold);
}

void Yatagan(WeaponMeshBuilder& b) {
    // Forward-curved: the edge is on the inside of the curve, the tip swings back up.
    auto bend = [](float t) { return 0.05f * std::sin(3.1415926f * t) - 0.04f * t; };
    // The bend rises to 0.03 at mid-length and falls to -0.04 at t = 1, where the edges lie at
    // -0.062 and -0.018. The tip at y = 0.005 is above both, which produces the upward swing.
    b.Plate(BladeOutline(
                -0.15f, 0.6f, 10, Vec2(0.005f, 0.66f),
                [&](float t) { return bend(t) + 0.024f - 0.058f + 0.012f * t; },
                [&](float t) { return bend(t) + 0.022f; }),
            0.013f, kSteel);
    b.Box(Vec3(0.0f, -0.01f, -0.16f), Vec3(0.03f, 0.05f, 0.03f), kGold);
    // A plain handle from -0.43 to -0.17; its back end is where the pommel outline starts, so the
    // two move together.
    b.Box(Vec3(0.0f, -0.01f, -0.3f), Vec3(0.036f, 0.046f, 0.26f), kWhite);
    // The eared pommel.
    b.Plate({{-0.04f, -0.43f},
             {-0.075f, -0.5f},
             {-0.02f, -0.46f},
             {0.0f, -0.44f},
             {0.02f, -0.46f},
             {0.055f, -0.5f},
             {0.02f, -0.43f}},
            0.034f, kWhite);
}

void Dark(WeaponMeshBuilder& b) {
    // A jagged black blade with a glowing core.
    b.Plate({{-0.04f, -0.14f},
             {-0.07f, 0.0f},
             {-0.04f, 0.08f},
             {-0.075f, 0.22f},
             {-0.035f, 0.3f},
             {-0.065f, 0.44f},
             {0.0f, 0.68f},
             {0.06f, 0.45f},
             {0.035f, 0.36f},
             {0.07f, 0.22f},
             {0.04f, 0.14f},
             {0.065f, 0.02f},
             {0.04f, -0.14f}},
            0.018f, kBlack);
    // The core is thicker than the black blade, so it shows on both faces, and narrow enough to
    // stay inside the deepest notches, at y = -0.035 and 0.035.
    b.Plate({{-0.012f, -0.12f}, {0.012f, -0.12f}, {0.006f, 0.56f}, {-0.006f, 0.56f}}, 0.024f,
            kPurple);
    b.Plate({{-0.12f, -0.1f},
             {-0.04f, -0.15f},
             {0.04f, -0.15f},
             {0.12f, -0.1f},
             {0.05f, -0.18f},
             {-0.05f, -0.18f}},
            0.04f, eng::Color(0.22f, 0.1f, 0.3f, 1.0f));
    Grip(b, -0.44f, -0.18f, Vec2(0.034f, 0.044f), kBlack, kPurple, 4);
    b.Cone(Vec3(0.0f, 0.0f, -0.44f), Vec3(0.0f, 0.0f, -0.52f), 0.03f, 5, kPurple);
}

}  // namespace

// Adds to whatever the builder already holds. A weapon that is not one of these blades adds
// nothing and reports nothing. A new blade needs a case here and its own grip in
// HandSwordPose::GripOf, which otherwise falls back to -0.3.
void WeaponModels::Blade(TumSilahlar weapon, WeaponMeshBuilder& b) {
    switch (weapon) {
        case TumSilahlar::Katana:
            return Katana(b);
        case TumSilahlar::Dadao:
            return Dadao(b);
        case TumSilahlar::Khopesh:
            return Khopesh(b);
        case TumSilahlar::Leonidas:
            return Leonidas(b);
        case TumSilahlar::Machete:
            return Machete(b);
        case TumSilahlar::Scimitar:
            return Scimitar(b);
        case TumSilahlar::Suvari:
            return Suvari(b);
        case TumSilahlar::Sword:
            return Sword(b);
        case TumSilahlar::Yatagan:
            return Yatagan(b);
        case TumSilahlar::Dark:
            return Dark(b);
        default:
            return;
    }
}

}  // namespace content
