/*
 * Assembles buildings and roof markers from simple meshes, each under a root object placed at a
 * point on the roof, so child positions are measured from the roof surface at y = 0. Shape makes
 * the visible part, and Solid adds a collider and the building tag where something must be stood
 * on or bumped into. The backdrop reuses the building builder without props and lays one street
 * below. The pad and the arch get no colliders, so they block nothing.
 */
#include "content/scenes/StageBuildings.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/meshes/MeshShapes.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Transform.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Ref;
using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;
using MeshPtr = std::shared_ptr<eng::Mesh>;

// Used for both the wall mesh and its collider, which must stay the same height.
constexpr float kDepth = 30.0f;  // walls down to the street
constexpr float kParapet = 0.35f;

std::shared_ptr<eng::Material> Mat(const std::string& name, Color c) {
    return std::make_shared<eng::Material>(name, c, eng::Shading::Toon);
}

Ref<SceneObject> Shape(const std::string& name, Ref<eng::Transform> parent, MeshPtr mesh,
                       std::shared_ptr<eng::Material> mat, Vec3 local = Vec3(0.0f)) {
    Ref<SceneObject> o = SceneObject::Create(name, parent);
    o->transform()->SetLocalPosition(local);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(mat));
    return o;
}

// A solid the enemies stand on or bump into: it counts as the building.
void Solid(const Ref<SceneObject>& o, Vec3 size, Vec3 center = Vec3(0.0f)) {
    // Size and center are in the object's own space. A mesh built off its origin needs the same
    // offset here, while one moved by its object's position needs none.
    Ref<eng::BoxCollider> box = o->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    o->SetTag("Bina");
}

// Window rows on one wall, as a single mesh of thin dark panes.
MeshPtr Windows(float width, float faceZ, float topY, float bottomY, bool alongX) {
    std::vector<MeshPtr> panes;
    // At least two columns, however narrow the wall. A width of 9 gives floor(4.09) = 4 columns,
    // 2.25 apart.
    const float cols = std::max(2.0f, std::floor(width / 2.2f));
    const float step = width / cols;
    // Rows start 1.6 below topY and stop before bottomY. From -0.5 down to -28 they run from -2.1
    // to -26.1, nine in all; a wall too short for one row gets no panes.
    for (float y = topY - 1.6f; y > bottomY; y -= 3.0f) {
        for (int c = 0; c < static_cast<int>(cols); ++c) {
            // The half step centres each pane in its column: with width 9 the centres are -3.375,
            // -1.125, 1.125 and 3.375.
            const float u = -width * 0.5f + step * (static_cast<float>(c) + 0.5f);
            const Vec3 size =
                alongX ? Vec3(step * 0.55f, 1.5f, 0.08f) : Vec3(0.08f, 1.5f, step * 0.55f);
            // faceZ is the wall's fixed coordinate: z for a wall running along x, but x for a side
            // wall.
            const Vec3 at = alongX ? Vec3(u, y, faceZ) : Vec3(faceZ, y, u);
            panes.push_back(MeshShapes::Box(size, at));
        }
    }
    return MeshShapes::Merge(panes);
}

}  // namespace

Ref<SceneObject> BuildBuilding(const char* name, Vec3 roofCenter, Vec2 footprint,
                               const BuildingLook& look) {
    Ref<SceneObject> b = SceneObject::Create(name);
    b->transform()->SetPosition(roofCenter);
    const Ref<eng::Transform> t = b->transform();
    const float w = footprint.x;
    const float d = footprint.y;

    // The roof slab is the building's solid; its top face is the roof.
    Ref<SceneObject> block =
        Shape("Blok", t, MeshShapes::Box({w, kDepth, d}, {0.0f, -kDepth * 0.5f, 0.0f}),
              Mat("bina duvar", look.wall));
    // The mesh hangs below its origin, so the collider is lowered by the same half depth; its top
    // then lies exactly at roofCenter.
    Solid(block, {w, kDepth, d}, {0.0f, -kDepth * 0.5f, 0.0f});
    // A thin sheet through y = 0 rises 0.02 above the block, so the roof colour does not fight
    // with the block's top face. It has no collider, and the ground stays at 0.
    Shape("Cati", t, MeshShapes::Box({w - 0.1f, 0.04f, d - 0.1f}, {0.0f, 0.0f, 0.0f}),
          Mat("bina cati", look.roof));

    // Parapet along the four edges.
    const auto trim = Mat("bina kenar", look.trim);
    // Half the height, so the parapet's bottom rests on the roof.
    const float py = kParapet * 0.5f;
    struct Edge {
        Vec3 size, at;
    };
    // Each strip is 0.3 thick and moved in by 0.15, which puts its outer side flush with the wall.
    // The strips overlap at the corners and leave no gaps.
    const Edge edges[] = {{{w, kParapet, 0.3f}, {0.0f, py, -d * 0.5f + 0.15f}},
                          {{w, kParapet, 0.3f}, {0.0f, py, d * 0.5f - 0.15f}},
                          {{0.3f, kParapet, d}, {-w * 0.5f + 0.15f, py, 0.0f}},
                          {{0.3f, kParapet, d}, {w * 0.5f - 0.15f, py, 0.0f}}};
    int i = 0;
    for (const Edge& e : edges) {
        Ref<SceneObject> p =
            Shape("Korkuluk" + std::to_string(i++), t, MeshShapes::Box(e.size), trim, e.at);
        Solid(p, e.size);
    }

    // Windows on the front (facing the camera's way in) and on both sides.
    const auto glass = Mat("bina cam", Color(0.22f, 0.32f, 0.48f, 1.0f));
    // Panes are 0.08 thick and centred 0.02 outside the wall: 0.06 shows and 0.02 is buried, so no
    // face is coplanar with it. Taking 1 off the width leaves half a unit free at each end.
    Shape("CamOn", t, Windows(w - 1.0f, -d * 0.5f - 0.02f, -0.5f, -kDepth + 2.0f, true), glass);
    Shape("CamSol", t, Windows(d - 1.0f, -w * 0.5f - 0.02f, -0.5f, -kDepth + 2.0f, false), glass);
    Shape("CamSag", t, Windows(d - 1.0f, w * 0.5f + 0.02f, -0.5f, -kDepth + 2.0f, false), glass);
    // A cornice band just below the roof.
    Shape("Korniz", t, MeshShapes::Box({w + 0.3f, 0.4f, d + 0.3f}, {0.0f, -0.35f, 0.0f}), trim);

    if (look.props) {
        // Kept to the sides, clear of the walk between the gang and the camera.
        const auto metal = Mat("cati metal", Color(0.75f, 0.77f, 0.8f, 1.0f));
        const auto dark = Mat("cati koyu", Color(0.32f, 0.33f, 0.36f, 1.0f));
        // Side distance for the props, tied to the width: on a roof 10 wide it is 3.7. Narrower
        // roofs bring the props toward the middle, and so into the walk.
        const float sx = w * 0.5f - 1.3f;
        Ref<SceneObject> klima =
            Shape("Klima", t, MeshShapes::Box({1.2f, 0.9f, 0.9f}), metal, {-sx, 0.45f, -d * 0.25f});
        Solid(klima, {1.2f, 0.9f, 0.9f});
        // The fan disc tops out at 0.92, just above the unit's top at 0.9, so it stays visible.
        Shape("KlimaPervane", t,
              MeshShapes::Revolve(0.92f, 0.88f, {{0.92f, 0.32f, 0.32f}, {0.88f, 0.32f, 0.32f}}, 10),
              dark, {-sx, 0.0f, -d * 0.25f});
        Ref<SceneObject> tank =
            Shape("SuDeposu", t,
                  MeshShapes::Merge(
                      {MeshShapes::Revolve(
                           2.6f, 0.9f,
                           {{2.6f, 0.5f, 0.5f}, {2.4f, 0.85f, 0.85f}, {0.9f, 0.85f, 0.85f}}, 10),
                       MeshShapes::Box({0.12f, 0.9f, 0.12f}, {0.6f, 0.45f, 0.6f}),
                       MeshShapes::Box({0.12f, 0.9f, 0.12f}, {-0.6f, 0.45f, 0.6f}),
                       MeshShapes::Box({0.12f, 0.9f, 0.12f}, {0.6f, 0.45f, -0.6f}),
                       MeshShapes::Box({0.12f, 0.9f, 0.12f}, {-0.6f, 0.45f, -0.6f})},
                      {0, 1, 1, 1, 1}),
                  nullptr, {sx - 0.2f, 0.0f, d * 0.3f});
        // The order must match the part indices given to Merge: 0, the body, takes the first
        // material and 1, the four legs, takes the second. This replaces the null material passed
        // to Shape.
        tank->GetComponent<eng::MeshRenderer>()->SetSharedMaterials(
            {Mat("depo", Color(0.55f, 0.36f, 0.25f, 1.0f)), dark});
        // One box from the roof to the tank's top, so the space between the legs is solid too.
        Solid(tank, {1.8f, 2.6f, 1.8f}, {0.0f, 1.3f, 0.0f});
        Shape("Baca", t, MeshShapes::Box({0.5f, 1.4f, 0.5f}), trim, {sx, 0.7f, -d * 0.3f});
    }
    return b;
}

void BuildCityBackdrop(float fromZ, float toZ) {
    const Color colours[] = {{0.62f, 0.68f, 0.78f, 1.0f},
                             {0.72f, 0.66f, 0.62f, 1.0f},
                             {0.58f, 0.64f, 0.66f, 1.0f},
                             {0.78f, 0.74f, 0.68f, 1.0f}};
    int n = 0;
    // Towers come in pairs every 14 units, left then right, with n counting across both sides. If
    // fromZ is not below toZ there are none.
    for (float z = fromZ; z < toZ; z += 14.0f) {
        for (float side : {-1.0f, 1.0f}) {
            // The remainders vary the skyline without random numbers, so it is the same on each
            // build. For n = 0 to 4 the heights are 14, 24, 34, 19 and 29, repeating every five
            // towers.
            const float h = 14.0f + static_cast<float>((n * 7) % 5) * 5.0f;
            const float x = side * (20.0f + static_cast<float>((n * 3) % 4) * 4.0f);
            BuildingLook look;
            look.wall = colours[n % 4];
            look.roof = look.wall * 0.85f;
            // Darkening the wall colour scales its alpha as well, so alpha is put back to 1.
            look.roof.w = 1.0f;
            look.props = false;
            BuildBuilding(("Uzak" + std::to_string(n)).c_str(), Vec3(x, h - 12.0f, z),
                          Vec2(10.0f, 11.0f), look);
            ++n;
        }
    }
    // The slab is 1 thick and centred at -30.5, so its top is at -30, where the walls of a
    // building with its roof at height 0 end. The extra 80 in length gives 40 beyond each end of
    // the range.
    Ref<SceneObject> street = Shape(
        "Sokak", {}, MeshShapes::Box({120.0f, 1.0f, toZ - fromZ + 80.0f}),
        Mat("sokak", Color(0.3f, 0.31f, 0.34f, 1.0f)), Vec3(0.0f, -30.5f, (fromZ + toZ) * 0.5f));
    Solid(street, {120.0f, 1.0f, toZ - fromZ + 80.0f});
}

Ref<SceneObject> BuildJumpPad(Vec3 roofPoint) {
    Ref<SceneObject> pad = SceneObject::Create("Ziplama Pedi");
    pad->transform()->SetPosition(roofPoint);
    const auto glow = std::make_shared<eng::Material>("ped isik", Color(0.2f, 0.95f, 1.0f, 1.0f),
                                                      eng::Shading::Unlit);
    Shape("Taban", pad->transform(),
          MeshShapes::Revolve(0.12f, 0.0f, {{0.12f, 1.1f, 1.1f}, {0.0f, 1.25f, 1.25f}}, 16),
          Mat("ped", Color(0.18f, 0.2f, 0.26f, 1.0f)));
    Shape("Halka", pad->transform(),
          MeshShapes::Revolve(0.16f, 0.1f, {{0.16f, 0.95f, 0.95f}, {0.1f, 0.95f, 0.95f}}, 16),
          glow);
    // Chevrons pointing ahead (+z).
    for (int k = 0; k < 3; ++k) {
        // The three arrows sit at z = -0.45, -0.03 and 0.39. Their height of 0.17 lifts them over
        // the ring's top at 0.16.
        const float z = -0.45f + 0.42f * static_cast<float>(k);
        for (float s : {-1.0f, 1.0f}) {
            Ref<SceneObject> c =
                Shape("Ok", pad->transform(), MeshShapes::Box({0.5f, 0.04f, 0.12f}), glow,
                      {s * 0.17f, 0.17f, z});
            // The mirrored turns swing each bar's outer end back toward -z. The inner ends meet
            // near x = 0 and form the tip.
            c->transform()->SetLocalRotation(eng::math::Euler(0.0f, s * 40.0f, 0.0f));
        }
    }
    return pad;
}

Ref<SceneObject> BuildFinishArch(Vec3 roofPoint) {
    Ref<SceneObject> arch = SceneObject::Create("Bitis Kemeri");
    arch->transform()->SetPosition(roofPoint);
    const auto post = Mat("kemer direk", Color(0.95f, 0.95f, 0.97f, 1.0f));
    Shape("SolDirek", arch->transform(), MeshShapes::Box({0.3f, 3.6f, 0.3f}, {-3.2f, 1.8f, 0.0f}),
          post);
    Shape("SagDirek", arch->transform(), MeshShapes::Box({0.3f, 3.6f, 0.3f}, {3.2f, 1.8f, 0.0f}),
          post);
    const auto black = Mat("kemer siyah", Color(0.08f, 0.08f, 0.1f, 1.0f));
    const auto white = Mat("kemer beyaz", Color(0.97f, 0.97f, 0.97f, 1.0f));
    for (int c = 0; c < 12; ++c) {
        for (int r = 0; r < 2; ++r) {
            const float x = -3.05f + 0.55f * static_cast<float>(c) + 0.275f;
            // The parity of column plus row changes with a step in either direction: square (0,0)
            // is black, (1,0) and (0,1) are white, (1,1) is black again.
            Shape("Kare", arch->transform(), MeshShapes::Box({0.55f, 0.45f, 0.1f}),
                  (c + r) % 2 == 0 ? black : white,
                  {x, 3.15f + 0.45f * static_cast<float>(r), 0.0f});
        }
    }
    return arch;
}

}  // namespace content
