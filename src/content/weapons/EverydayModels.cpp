/*
 * Builds nine weapons shaped like everyday objects by adding coloured primitives to the
 * WeaponMeshBuilder passed in. WeaponModels::Everyday picks one shape function by enum value, and
 * that function appends its parts. The long axis is z, with the held end at negative z and the
 * striking end at positive z. Lathe profiles are (radius, z) pairs, while Plate outlines are (y,
 * z) pairs with the thickness along x. A placement set on the builder moves every shape added
 * after it, so a function that sets one resets it before returning.
 */
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/weapons/WeaponMeshBuilder.hpp"
#include "content/weapons/WeaponModels.hpp"
#include "content/weapons/WeaponPalette.hpp"

namespace content {

using eng::Color;
using eng::Mat4;
using eng::Vec2;
using eng::Vec3;
using game::TumSilahlar;
using namespace weapon_palette;

namespace {

constexpr float kPi = 3.1415926f;

// Scales about the origin, so it suits shapes centred on the z axis; an off-axis one would also
// shift. Factors must stay positive, because a negative one would mirror the triangles and turn
// them inside out. Uneven factors do not skew the shading, as Build takes the normals from the
// finished triangles.
Mat4 Squash(Vec3 scale) {
    return glm::scale(Mat4(1.0f), scale);
}

void Agac(WeaponMeshBuilder& b) {
    const Color bark{0.46f, 0.3f, 0.16f, 1.0f};
    const Vec3 pts[] = {{0.0f, 0.0f, -0.52f},
                        {0.0f, 0.02f, -0.2f},
                        {0.0f, -0.02f, 0.1f},
                        {0.0f, 0.03f, 0.4f},
                        {0.0f, 0.0f, 0.62f}};
    // One radius for each span between neighbouring points: five points make four cylinders,
    // thinning in steps from 0.032 to 0.018.
    const float radii[] = {0.032f, 0.028f, 0.024f, 0.018f};
    for (int i = 0; i < 4; ++i)
        b.Cylinder(pts[i], pts[i + 1], radii[i], 6, bark);
    b.Cylinder(Vec3(0.0f, -0.02f, 0.08f), Vec3(0.0f, -0.16f, 0.3f), 0.014f, 5, bark);
    b.Cylinder(Vec3(0.0f, 0.03f, 0.36f), Vec3(0.0f, 0.15f, 0.5f), 0.012f, 5, bark);
    const Color leaf{0.32f, 0.7f, 0.22f, 1.0f}, leafDark{0.2f, 0.52f, 0.16f, 1.0f};
    // The first two leaf balls are centred just past the branch ends, close enough to bury them:
    // this branch stops at (-0.16, 0.3) in y and z, about 0.03 from the centre of a ball of radius
    // 0.06.
    b.Sphere(Vec3(0.0f, -0.17f, 0.33f), 0.06f, 6, 4, leaf);
    b.Sphere(Vec3(0.0f, 0.16f, 0.53f), 0.07f, 6, 4, leafDark);
    b.Sphere(Vec3(0.0f, 0.0f, 0.66f), 0.075f, 6, 4, leaf);
    b.Sphere(Vec3(0.0f, 0.06f, 0.6f), 0.05f, 6, 4, leafDark);
}

// The body is a lathe flattened across x: its widest radius of 0.12 stays 0.12 in y but becomes
// 0.054 in x. Fins and eyes are added after the reset, in plain coordinates, so that their
// thickness and roundness are kept.
void Balik(WeaponMeshBuilder& b) {
    const Color scale{0.35f, 0.62f, 0.9f, 1.0f};
    const Color fin{0.98f, 0.56f, 0.2f, 1.0f};
    // Held by the tail: the body runs up to the head.
    b.SetPlacement(Squash(Vec3(0.45f, 1.0f, 1.0f)));
    b.Lathe({{0.0f, -0.16f},
             {0.04f, -0.1f},
             {0.1f, 0.08f},
             {0.12f, 0.26f},
             {0.1f, 0.44f},
             {0.06f, 0.56f},
             {0.0f, 0.62f}},
            10, scale);
    b.ResetPlacement();
    b.Plate({{0.0f, -0.14f},
             {-0.12f, -0.36f},
             {-0.04f, -0.3f},
             {0.0f, -0.27f},
             {0.04f, -0.3f},
             {0.12f, -0.36f}},
            0.016f, fin);
    b.Plate({{0.1f, 0.12f}, {0.17f, 0.22f}, {0.16f, 0.36f}, {0.1f, 0.38f}}, 0.012f, fin);
    b.Plate({{-0.09f, 0.18f}, {-0.14f, 0.22f}, {-0.09f, 0.28f}}, 0.012f, fin);
    b.Sphere(Vec3(0.045f, 0.04f, 0.5f), 0.018f, 6, 4, kWhite);
    b.Sphere(Vec3(-0.045f, 0.04f, 0.5f), 0.018f, 6, 4, kWhite);
    // The pupils are centred 0.011 further out than the whites, so part of each breaks through the
    // white surface instead of staying hidden inside it.
    b.Sphere(Vec3(0.056f, 0.042f, 0.505f), 0.009f, 5, 3, kBlack);
    b.Sphere(Vec3(-0.056f, 0.042f, 0.505f), 0.009f, 5, 3, kBlack);
}

void Gitar(WeaponMeshBuilder& b) {
    const Color body{0.86f, 0.32f, 0.14f, 1.0f}, neck{0.42f, 0.26f, 0.14f, 1.0f};
    // Swung by the neck: the headstock is the grip, the body the striking end.
    std::vector<Vec2> outline;
    const int n = 24;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * kPi * i / n;
        // The angle runs once round the body, taking z from 0.21 to 0.59, while cos(a) below gives
        // the side and narrows the outline to a point at both ends.
        const float z = 0.4f + 0.19f * std::sin(a);
        // Waist in the middle: the lower bout wider than the upper.
        const float bout = z > 0.4f ? 0.12f + 0.03f * std::sin(kPi * (z - 0.4f) / 0.19f)
                                    : 0.1f + 0.05f * std::sin(kPi * (0.4f - z) / 0.19f);
        // A bell-shaped dip centred on z = 0.42 takes up to a quarter off the width. At i = 0, z
        // is 0.4 and bout is 0.1, so the factor is about 0.79 and the half-width about 0.079. That
        // makes the outline concave, which Plate's ear clipping can fill and a simple fan could
        // not.
        const float waist = 1.0f - 0.25f * std::exp(-std::pow((z - 0.42f) / 0.05f, 2.0f));
        outline.emplace_back(bout * waist * std::cos(a), z);
    }
    b.Plate(outline, 0.07f, body);
    // The quarter turn about y points the lathe's axis along x, so the disc lies flat on the body.
    // It spans x from 0.032 to 0.04 and the body's front is at 0.035, so the disc stands 0.005
    // proud.
    b.SetPlacement(glm::translate(Mat4(1.0f), Vec3(0.036f, 0.0f, 0.38f)) *
                   glm::rotate(Mat4(1.0f), kPi * 0.5f, Vec3(0.0f, 1.0f, 0.0f)));
    b.Lathe({{0.045f, -0.004f}, {0.045f, 0.004f}}, 10, kBlack);
    b.ResetPlacement();
    b.Box(Vec3(0.0f, 0.0f, -0.05f), Vec3(0.03f, 0.05f, 0.5f), neck);
    b.Box(Vec3(0.0f, 0.0f, -0.36f), Vec3(0.032f, 0.075f, 0.14f), kBlack);
    for (float z : {-0.4f, -0.36f, -0.32f}) {
        // The pegs start at y = 0.035, just inside the headstock's edge at 0.0375, so no gap shows
        // between them.
        b.Box(Vec3(0.0f, 0.05f, z), Vec3(0.012f, 0.03f, 0.012f), kSteel);
        b.Box(Vec3(0.0f, -0.05f, z), Vec3(0.012f, 0.03f, 0.012f), kSteel);
    }
    b.Box(Vec3(0.037f, 0.0f, 0.28f), Vec3(0.008f, 0.07f, 0.02f), kBlack);
    for (float y : {-0.015f, 0.0f, 0.015f})
        b.Box(Vec3(0.019f, y, 0.06f), Vec3(0.004f, 0.003f, 0.7f), kWhite);
}

void Havuc(WeaponMeshBuilder& b) {
    const Color orange{0.98f, 0.5f, 0.1f, 1.0f};
    b.Lathe({{0.055f, -0.3f}, {0.06f, -0.22f}, {0.05f, 0.1f}, {0.03f, 0.45f}, {0.0f, 0.62f}}, 8,
            orange);
    // The grooves are thin bars that narrow with the carrot but stay slightly wider than it. At z
    // = -0.12 the bar is 0.122 wide and the body about 0.114, so its ends show on both x sides.
    for (float z : {-0.12f, 0.05f, 0.22f})
        b.Box(Vec3(0.0f, 0.0f, z), Vec3(0.11f - z * 0.1f, 0.012f, 0.008f),
              eng::Color(0.85f, 0.38f, 0.06f, 1.0f));
    // The leafy top is the grip.
    const Vec3 base(0.0f, 0.0f, -0.3f);
    for (int i = 0; i < 5; ++i) {
        // Fans the five leaves from -0.5 to 0.5 radians around the -z direction. The middle one, i
        // = 2, points straight down to z = -0.54, and the alternating greens keep neighbours
        // apart.
        const float a = -0.5f + 0.25f * i;
        b.Cone(base, base + Vec3(0.0f, 0.22f * std::sin(a), -0.24f * std::cos(a)), 0.03f, 5,
               i % 2 ? kGreen : eng::Color(0.2f, 0.58f, 0.18f, 1.0f));
    }
}

void Semsiye(WeaponMeshBuilder& b) {
    const Color cloth{0.9f, 0.16f, 0.3f, 1.0f};
    b.Cylinder(Vec3(0.0f, 0.0f, -0.36f), Vec3(0.0f, 0.0f, 0.7f), 0.01f, 6, kBlack);
    // Folded canopy: a long eight-sided spindle with ribs.
    b.Lathe({{0.0f, -0.08f}, {0.06f, 0.02f}, {0.075f, 0.24f}, {0.03f, 0.56f}, {0.0f, 0.62f}}, 8,
            cloth);
    b.Lathe({{0.03f, -0.1f}, {0.03f, -0.06f}}, 6, kWhite);
    // The crook handle.
    const Vec3 hook[] = {{0.0f, 0.0f, -0.36f}, {0.0f, 0.0f, -0.46f},  {0.0f, 0.04f, -0.52f},
                         {0.0f, 0.1f, -0.52f}, {0.0f, 0.13f, -0.46f}, {0.0f, 0.13f, -0.42f}};
    // Six points give five straight bars. The first starts where the shaft ends, at z = -0.36, and
    // the last two climb back up at y = 0.13 to form the crook.
    for (int i = 0; i < 5; ++i)
        b.Bar(hook[i], hook[i + 1], 0.03f, kWoodDark);
    b.Cone(Vec3(0.0f, 0.0f, 0.68f), Vec3(0.0f, 0.0f, 0.74f), 0.012f, 5, kSteel);
}

void Tabela(WeaponMeshBuilder& b) {
    b.Cylinder(Vec3(0.0f, 0.0f, -0.54f), Vec3(0.0f, 0.0f, 0.34f), 0.018f, 6, kSteelDark);
    // A round no-entry sign: red disc, white bar, on the pole's top.
    b.SetPlacement(glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, 0.5f)) *
                   glm::rotate(Mat4(1.0f), kPi * 0.5f, Vec3(0.0f, 1.0f, 0.0f)));
    b.Lathe({{0.2f, -0.012f}, {0.2f, 0.012f}}, 16, kWhite);
    // With the lathe's axis turned to x, the profile heights are depths: a red disc sits on each
    // side of the white one, and its smaller radius leaves a white rim 0.02 wide.
    b.Lathe({{0.18f, 0.012f}, {0.18f, 0.02f}}, 16, kRed);
    b.Lathe({{0.18f, -0.02f}, {0.18f, -0.012f}}, 16, kRed);
    b.ResetPlacement();
    // One box serves both sides: it reaches 0.023 from the middle, past the red faces at 0.02.
    b.Box(Vec3(0.0f, 0.0f, 0.5f), Vec3(0.046f, 0.24f, 0.06f), kWhite);
    b.Box(Vec3(0.0f, 0.0f, 0.3f), Vec3(0.05f, 0.06f, 0.03f), kIron);
}

void Baget(WeaponMeshBuilder& b) {
    const Color crust{0.86f, 0.6f, 0.26f, 1.0f}, score{0.98f, 0.86f, 0.58f, 1.0f};
    b.SetPlacement(Squash(Vec3(0.85f, 1.0f, 1.0f)));
    b.Lathe({{0.0f, -0.5f},
             {0.03f, -0.47f},
             {0.05f, -0.38f},
             {0.055f, 0.0f},
             {0.05f, 0.5f},
             {0.03f, 0.6f},
             {0.0f, 0.63f}},
            8, crust);
    b.ResetPlacement();
    for (int i = 0; i < 5; ++i) {
        const float z = -0.3f + 0.2f * i;
        // Tilts each score about its own centre and then moves it to z, from -0.3 to 0.5. In the
        // reverse order the rotation would swing the far scores off the loaf. The box reaches 0.05
        // in x, just past the crust, which is at most 0.055 * 0.85, or about 0.047.
        b.SetPlacement(glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, z)) *
                       glm::rotate(Mat4(1.0f), 0.5f, Vec3(1.0f, 0.0f, 0.0f)));
        b.Box(Vec3(0.0f, 0.0f, 0.0f), Vec3(0.1f, 0.05f, 0.02f), score);
    }
    b.ResetPlacement();
}

// The shade's profile climbs the outside to the rim, then comes back down the inside to a floor at
// z = 0.42. On the way down the faces turn towards the axis, so the hollow is visible from within,
// around the bulb.
void Lamba(WeaponMeshBuilder& b) {
    const Color shade{0.98f, 0.84f, 0.3f, 1.0f};
    b.Cylinder(Vec3(0.0f, 0.0f, -0.5f), Vec3(0.0f, 0.0f, 0.36f), 0.015f, 6, kSteelDark);
    b.Lathe({{0.06f, -0.54f}, {0.06f, -0.5f}, {0.03f, -0.48f}}, 10, kIron);
    b.Lathe({{0.02f, 0.32f}, {0.02f, 0.4f}}, 6, kIron);
    // The shade opens towards the tip over a glowing bulb.
    b.Lathe({{0.05f, 0.38f}, {0.15f, 0.62f}, {0.14f, 0.64f}, {0.04f, 0.42f}, {0.0f, 0.42f}}, 10,
            shade);
    b.Sphere(Vec3(0.0f, 0.0f, 0.5f), 0.045f, 8, 5, eng::Color(1.0f, 0.98f, 0.8f, 1.0f));
    b.Box(Vec3(0.0f, 0.025f, -0.2f), Vec3(0.02f, 0.03f, 0.05f), kBlack);
}

void Kalem(WeaponMeshBuilder& b) {
    const Color yellow{1.0f, 0.8f, 0.16f, 1.0f}, wood{0.96f, 0.8f, 0.58f, 1.0f};
    const Color pink{0.98f, 0.56f, 0.64f, 1.0f};
    b.Lathe({{0.034f, -0.36f}, {0.034f, 0.46f}}, 6, yellow);
    b.Lathe({{0.034f, 0.46f}, {0.01f, 0.6f}, {0.0f, 0.6f}}, 6, wood);
    // The lead starts a hair wider than the wood's end radius of 0.01, so its rim covers the edge
    // where the two meet.
    b.Lathe({{0.0101f, 0.6f}, {0.0f, 0.64f}}, 6, kBlack);
    b.Lathe({{0.037f, -0.44f}, {0.037f, -0.36f}}, 8, kSteel);
    b.Lathe({{0.034f, -0.52f}, {0.034f, -0.44f}}, 8, pink);
}

}  // namespace

// A value without a case here adds nothing and leaves the builder as it was. A new shape needs
// both its function and its case.
void WeaponModels::Everyday(TumSilahlar weapon, WeaponMeshBuilder& b) {
    switch (weapon) {
        case TumSilahlar::Agac:
            return Agac(b);
        case TumSilahlar::Balik:
            return Balik(b);
        case TumSilahlar::Gitar:
            return Gitar(b);
        case TumSilahlar::Havuc:
            return Havuc(b);
        case TumSilahlar::Semsiye:
            return Semsiye(b);
        case TumSilahlar::Tabela:
            return Tabela(b);
        case TumSilahlar::Baget:
            return Baget(b);
        case TumSilahlar::Lamba:
            return Lamba(b);
        case TumSilahlar::Kalem:
            return Kalem(b);
        default:
            return;
    }
}

}  // namespace content
