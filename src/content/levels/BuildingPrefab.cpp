/*
 * Turns a building's data into a prefab whose callback fills a root object. BuildPart sends each
 * part by its kind to a helper that adds boxes to a shared batch, colliders under the root, or
 * both; crates and panels skip the batch and become objects of their own. The batch is then merged
 * and kept in BuildingLooks unless a look was already there, and the kept look is shown. Stops
 * follow the geometry, and gangs come after the stops because each gang is attached to the scene
 * object of its stop.
 */
#include "content/levels/BuildingPrefab.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/enemy/EnemyPrefab.hpp"
#include "content/levels/BuildingLooks.hpp"
#include "content/levels/GangFurniture.hpp"
#include "content/levels/MeshBatch.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "levels/BinaUretim.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Transform.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// How far below its roof a building's walls are drawn: the street lies far below in the haze.
constexpr float kFloorHeight = 3.4f;
// Windows are thin boxes standing this far out from the wall.
constexpr float kWindowDepth = 0.12f;
constexpr float kWindowRows = 9.0f;  // rows drawn below each roof
constexpr float kParapetHeight = 0.9f;
constexpr float kParapetThickness = 0.45f;

// A half turn about the vertical axis: (3, 10, -5) becomes (-3, 10, 5). Box sizes need no change,
// since a box covers the same space after a half turn.
Vec3 Place(Vec3 p, bool turned) {
    return turned ? Vec3(-p.x, p.y, -p.z) : p;
}

// A part's own colour wins; the fallback is used only when the part names none.
std::string Pick(const std::string& own, const std::string& fallback) {
    return own.empty() ? fallback : own;
}

// Makes a collider with no mesh: the visible box goes into the batch separately, so both must be
// given the same centre, size and yaw to agree. The centre is in the root's space and the yaw in
// degrees.
void StaticBox(Ref<SceneObject> root, const std::string& name, Vec3 center, Vec3 size,
               float yaw = 0.0f, const char* tag = "Bina") {
    Ref<SceneObject> o = SceneObject::Create(name, root->transform());
    o->SetTag(tag);
    o->transform()->SetLocalPosition(center);
    if (yaw != 0.0f) o->transform()->SetLocalRotation(eng::math::Euler(0.0f, yaw, 0.0f));
    o->AddComponent<eng::BoxCollider>()->SetSize(size);
}

// A row of lit and dark windows along one facade.
void Facade(MeshBatch& batch, Vec3 origin, Vec3 along, Vec3 out, float width, float top,
            float height, const StyleData& style, int seed) {
    // A width of 10 gives 3 columns with a step of 3.33 and windows about 1.83 wide. A facade
    // narrower than 3.2 still gets one column.
    const int columns = std::max(1, static_cast<int>(width / 3.2f));
    // A height of 10 gives 2 rows and a height of 34 is capped at 9; below 3.4 there are no rows
    // and the wall stays blank.
    const int rows =
        std::min(static_cast<int>(kWindowRows), static_cast<int>(height / kFloorHeight));
    const float step = width / static_cast<float>(columns);
    for (int r = 0; r < rows; ++r) {
        // Windows are 1.7 high, so the first row reaches from 1.05 to 2.75 below the top, which
        // clears the trim band that Roof puts above it.
        const float y = top - 1.9f - static_cast<float>(r) * kFloorHeight;
        for (int c = 0; c < columns; ++c) {
            const float t = -width * 0.5f + step * (static_cast<float>(c) + 0.5f);
            // Moving out by half the depth puts the window's back on the wall plane, so the whole
            // box stands in front of the wall.
            const Vec3 center = origin + along * t + out * (kWindowDepth * 0.5f) + Vec3(0, y, 0);
            // The absolute values keep the size positive for facades facing -x or -z. This works
            // because both directions lie along an axis.
            const Vec3 size = glm::abs(along) * (step * 0.55f) + glm::abs(out) * kWindowDepth +
                              Vec3(0.0f, 1.7f, 0.0f);
            // A few warm windows, scattered the same way each time the building is made.
            const bool lit = ((r * 7 + c * 13 + seed) % 11) == 0;
            // With seed 0, row 0 lights column 0, row 1 column 2 (7 + 26 = 33) and row 2 column 4
            // (14 + 52 = 66). A negative seed works too, as the remainder is only compared with
            // zero.
            batch.Box(center, size, lit ? "windowWarm" : style.windows);
        }
    }
}

// The part's position is the centre of the roof surface, not the foot of the building, and its
// height reaches downwards: a roof at y 20 with a height of 30 fills y -10 to 20.
void Roof(const PartData& p, const StyleData& style, bool turned, MeshBatch& batch,
          Ref<SceneObject> root, int seed) {
    const Vec3 c = Place(p.at, turned);
    const float top = c.y;
    const float depthDown = p.size.y;
    const Vec3 body(p.size.x, depthDown, p.size.z);
    const Vec3 bodyCenter(c.x, top - depthDown * 0.5f, c.z);
    batch.Box(bodyCenter, body, Pick(p.color, style.walls));
    // The roof deck, a touch inside the walls, and a trim band under the edge.
    batch.Box(Vec3(c.x, top - 0.05f, c.z), Vec3(p.size.x - 0.6f, 0.12f, p.size.z - 0.6f),
              style.roof);
    // The band sticks out 0.15 past each wall and covers 0.3 to 0.8 below the roof edge.
    batch.Box(Vec3(c.x, top - 0.55f, c.z), Vec3(p.size.x + 0.3f, 0.5f, p.size.z + 0.3f),
              style.trim);
    // The collider follows the plain body; deck, trim band and windows add nothing to it.
    StaticBox(root, "Cati", bodyCenter, body);

    const float hx = p.size.x * 0.5f;
    const float hz = p.size.z * 0.5f;
    // The origins have y 0 because Facade works out each row's height from the top itself. The
    // side walls take their width from the z size, and the different seed offsets keep the four
    // sides from lighting the same windows.
    Facade(batch, Vec3(c.x, 0, c.z - hz), Vec3(1, 0, 0), Vec3(0, 0, -1), p.size.x, top, depthDown,
           style, seed);
    Facade(batch, Vec3(c.x, 0, c.z + hz), Vec3(1, 0, 0), Vec3(0, 0, 1), p.size.x, top, depthDown,
           style, seed + 3);
    Facade(batch, Vec3(c.x - hx, 0, c.z), Vec3(0, 0, 1), Vec3(-1, 0, 0), p.size.z, top, depthDown,
           style, seed + 5);
    Facade(batch, Vec3(c.x + hx, 0, c.z), Vec3(0, 0, 1), Vec3(1, 0, 0), p.size.z, top, depthDown,
           style, seed + 7);

    // Parapet sides are named as the player sees them; a turned building swaps them.
    for (char side : p.parapet) {
        char s = side;
        // Left and right trade places, and so do front and back. A letter other than l, r or f
        // counts as the back, here and in the placing below.
        if (turned) s = s == 'l' ? 'r' : s == 'r' ? 'l' : s == 'f' ? 'b' : 'f';
        Vec3 center(c.x, top + kParapetHeight * 0.5f, c.z);
        Vec3 size(p.size.x, kParapetHeight, kParapetThickness);
        if (s == 'l' || s == 'r') {
            // Pulled in by half the thickness so that the outer face is flush with the roof edge:
            // for a roof 20 wide the centre lies at 9.775 and the face at 10.
            center.x += (s == 'l' ? -1.0f : 1.0f) * (hx - kParapetThickness * 0.5f);
            size = Vec3(kParapetThickness, kParapetHeight, p.size.z);
        } else {
            // Front is towards the player's start: -z before turning.
            center.z += (s == 'f' ? -1.0f : 1.0f) * (hz - kParapetThickness * 0.5f);
        }
        batch.Box(center, size, style.trim);
        // The cap's height works out as 0.9 + 0.12 - 0.9 = 0.12. It rests on the parapet's top and
        // hangs over by 0.06 on each side.
        batch.Box(center + Vec3(0.0f, kParapetHeight * 0.5f + 0.06f, 0.0f),
                  size + Vec3(0.12f, 0.12f - kParapetHeight, 0.12f), style.walls);
        StaticBox(root, "Korkuluk", center, size);
    }
}

// Each step is a solid block from the foot of the flight up to its own tread, so no gaps show
// underneath. With 4 steps, a height of 2 and a depth of 4, the blocks are 0.5, 1, 1.5 and 2 high
// and climb towards +z before turning.
void Stairs(const PartData& p, const StyleData& style, bool turned, MeshBatch& batch,
            Ref<SceneObject> root) {
    const float rise = p.size.y / static_cast<float>(p.steps);
    const float run = p.size.z / static_cast<float>(p.steps);
    for (int i = 0; i < p.steps; ++i) {
        const float h = rise * static_cast<float>(i + 1);
        const Vec3 local(p.at.x, p.at.y + h * 0.5f,
                         p.at.z - p.size.z * 0.5f + run * (static_cast<float>(i) + 0.5f));
        // The centre is worked out in the file's coordinates first and turned afterwards, so a
        // turned flight climbs towards -z.
        const Vec3 center = Place(local, turned);
        const Vec3 size(p.size.x, h, run);
        batch.Box(center, size, Pick(p.color, i % 2 ? style.trim : "concrete"));
        StaticBox(root, "Basamak", center, size);
    }
}

// The width sets the radius and the height is split into 45% legs and 55% tank: a tower 4 wide and
// 10 high has a radius of 2, legs of 4.5 and a tank of 5.5. The z size is not used.
void WaterTower(const PartData& p, bool turned, MeshBatch& batch, Ref<SceneObject> root) {
    const Vec3 base = Place(p.at, turned);
    const float r = p.size.x * 0.5f;
    const float legs = p.size.y * 0.45f;
    const float tank = p.size.y - legs;
    // The lowest bit of the index picks the x side and the next one the z side, which gives the
    // four corners.
    for (int i = 0; i < 4; ++i) {
        const Vec3 off((i % 2 ? 1.0f : -1.0f) * r * 0.7f, legs * 0.5f,
                       (i / 2 ? 1.0f : -1.0f) * r * 0.7f);
        batch.Box(base + off, Vec3(0.25f, legs, 0.25f), "metal");
    }
    batch.Box(base + Vec3(0, legs * 0.55f, 0), Vec3(r * 1.5f, 0.15f, 0.15f), "metal");
    batch.Box(base + Vec3(0, legs * 0.55f, 0), Vec3(0.15f, 0.15f, r * 1.5f), "metal");
    const std::string wood = Pick(p.color, "wood");
    // A squat tower still gets a tank at least as long as its diameter. The centre stays in the
    // middle of the tank's share of the height, so the extra length spreads both up and down.
    batch.Add(MeshShapes::Capsule(r, std::max(tank, 2.0f * r), 1, Vec3(0.0f), 12, 1), wood,
              base + Vec3(0, legs + tank * 0.5f, 0));
    batch.Add(MeshShapes::Ellipsoid(Vec3(r * 1.08f, r * 0.55f, r * 1.08f), Vec3(0.0f), 12, 5),
              "roofRed", base + Vec3(0, legs + tank - 0.1f, 0));
    batch.Box(base + Vec3(0, legs + tank * 0.3f, 0), Vec3(r * 2.05f, 0.18f, r * 2.05f), "metal");
    // One box runs from the foot to the full height, so the space between the legs is solid as
    // well. It is 85% as wide as the tank.
    StaticBox(root, "SuDeposu", base + Vec3(0, p.size.y * 0.5f, 0),
              Vec3(r * 1.7f, p.size.y, r * 1.7f));
}

// Only adds to the batch, so an antenna has no collider.
void Antenna(const PartData& p, bool turned, MeshBatch& batch) {
    const Vec3 base = Place(p.at, turned);
    const float h = p.size.y;
    batch.Box(base + Vec3(0, h * 0.5f, 0), Vec3(0.14f, h, 0.14f), Pick(p.color, "metal"));
    for (float f : {0.55f, 0.75f, 0.9f}) {
        // The bars get shorter towards the tip: for a width of 2 they are 1.1, 0.7 and 0.4 long.
        // They look the same after a half turn, so the yaw ignores the turning.
        const float w = p.size.x * (1.1f - f);
        batch.Box(base + Vec3(0, h * f, 0), Vec3(w, 0.08f, 0.08f), "metal", p.turn);
    }
    batch.Add(MeshShapes::Ellipsoid(Vec3(0.2f), Vec3(0.0f), 8, 4), "signRed",
              base + Vec3(0, h + 0.1f, 0));
    batch.Box(base + Vec3(0, 0.15f, 0), Vec3(0.8f, 0.3f, 0.8f), "tar");
}

void AirUnit(const PartData& p, const StyleData& style, bool turned, MeshBatch& batch,
             Ref<SceneObject> root) {
    const Vec3 c = Place(p.at, turned) + Vec3(0, p.size.y * 0.5f, 0);
    const float yaw = turned ? p.turn + 180.0f : p.turn;
    batch.Box(c, p.size, Pick(p.color, "metal"), yaw);
    // The product clears the height and the sum sets it to 0.06, which leaves a plate over 80% of
    // the top, resting on the unit.
    batch.Box(c + Vec3(0, p.size.y * 0.5f + 0.03f, 0),
              p.size * Vec3(0.8f, 0.0f, 0.8f) + Vec3(0, 0.06f, 0), style.trim, yaw);
    const float r = std::min(p.size.x, p.size.z) * 0.32f;
    // The fan has equal x and z radii, so it needs no yaw.
    batch.Add(MeshShapes::Ellipsoid(Vec3(r, 0.08f, r), Vec3(0.0f), 10, 3), "windowDark",
              c + Vec3(0, p.size.y * 0.5f + 0.08f, 0));
    StaticBox(root, "Klima", c, p.size, yaw);
}

// The position is the foot of the two posts, which are 1.6 high and carry the board on top. A sign
// gets no collider.
void Sign(const PartData& p, const StyleData& style, bool turned, MeshBatch& batch) {
    const Vec3 c = Place(p.at, turned);
    const float yaw = turned ? p.turn + 180.0f : p.turn;
    const eng::Quat q = eng::math::Euler(0.0f, yaw, 0.0f);
    const Vec3 board = c + Vec3(0, 1.6f + p.size.y * 0.5f, 0);
    batch.Box(board, p.size, Pick(p.color, "signRed"), yaw);
    // The offset is rotated with the board so that the strip stays on its front, the -z side
    // before the yaw.
    batch.Box(board + q * Vec3(0, 0, -p.size.z * 0.5f - 0.02f),
              Vec3(p.size.x * 0.8f, p.size.y * 0.22f, 0.05f), "trim", yaw);
    batch.Box(board + q * Vec3(0, p.size.y * 0.3f, -p.size.z * 0.5f - 0.02f),
              Vec3(p.size.x * 0.5f, p.size.y * 0.12f, 0.05f), "signYellow", yaw);
    for (float s : {-0.35f, 0.35f}) {
        batch.Box(c + q * Vec3(p.size.x * s, 0.8f, 0.0f), Vec3(0.18f, 1.6f, 0.18f), style.trim,
                  yaw);
    }
}

// A crate has a body and can move, so it needs its own mesh, collider and object instead of a
// place in the merged look. It is made again each time the building is placed, with a material
// from the current palette.
void Crate(const PartData& p, bool turned, Ref<SceneObject> root, LevelPalette& palette) {
    Ref<SceneObject> o = SceneObject::Create("Kasa", root->transform());
    o->SetTag("KesimPaneli");
    o->transform()->SetLocalPosition(Place(p.at, turned) + Vec3(0, p.size.y * 0.5f, 0));
    // The half turn is left out here because a box looks the same after it.
    o->transform()->SetLocalRotation(eng::math::Euler(0.0f, p.turn, 0.0f));
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(MeshShapes::Box(p.size));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(palette.Get(Pick(p.color, "wood")));
    o->AddComponent<eng::BoxCollider>()->SetSize(p.size);
    // Mass is 8 per unit of volume but at least 1: a cube of side 1.5 weighs 27, while one of side
    // 0.4 would come to 0.512 and is raised to 1.
    o->AddComponent<eng::Body>()->SetMass(std::max(1.0f, p.size.x * p.size.y * p.size.z * 8.0f));
}

// Made like a crate and with the same tag, but without a body.
void Panel(const PartData& p, bool turned, Ref<SceneObject> root, LevelPalette& palette) {
    Ref<SceneObject> o = SceneObject::Create("Panel", root->transform());
    o->SetTag("KesimPaneli");
    o->transform()->SetLocalPosition(Place(p.at, turned) + Vec3(0, p.size.y * 0.5f, 0));
    o->transform()->SetLocalRotation(
        eng::math::Euler(0.0f, turned ? p.turn + 180.0f : p.turn, 0.0f));
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(MeshShapes::Box(p.size));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(palette.Get(Pick(p.color, "glass")));
    o->AddComponent<eng::BoxCollider>()->SetSize(p.size);
}

// Draws the pad at a fixed size and ignores the part's own. The launching stop is marked apart
// from this, by the tag that BuildingPrefab sets from the stop's jumpPad flag.
void JumpPad(const PartData& p, bool turned, MeshBatch& batch) {
    const Vec3 c = Place(p.at, turned);
    batch.Add(MeshShapes::Ellipsoid(Vec3(1.7f, 0.2f, 1.7f), Vec3(0.0f), 16, 4), "metal",
              c + Vec3(0, 0.02f, 0));
    batch.Add(MeshShapes::Ellipsoid(Vec3(1.45f, 0.12f, 1.45f), Vec3(0.0f), 14, 3), "padGreen",
              c + Vec3(0, 0.12f, 0));
    // Chevrons pointing the way of travel.
    const float dir = turned ? -1.0f : 1.0f;
    // Each chevron is two bars leaning opposite ways. Place turns only the pad's centre, so the
    // direction sign has to flip both the z offsets and the angles.
    for (float z : {-0.5f, 0.3f}) {
        for (float s : {-1.0f, 1.0f}) {
            batch.Box(c + Vec3(s * 0.35f, 0.24f, dir * z), Vec3(0.8f, 0.06f, 0.22f), "trim",
                      s * dir * 40.0f);
        }
    }
}

// The water's surface lies exactly at the part's height, and the rim stands 0.35 above it. Nothing
// here has a collider.
void Pool(const PartData& p, bool turned, MeshBatch& batch) {
    const Vec3 c = Place(p.at, turned);
    batch.Box(c + Vec3(0, -0.1f, 0), Vec3(p.size.x, 0.2f, p.size.z), Pick(p.color, "water"));
    const float hx = p.size.x * 0.5f;
    const float hz = p.size.z * 0.5f;
    for (float s : {-1.0f, 1.0f}) {
        // These two rims are 1.2 longer than the pool so that they fill the corners beside the
        // other two.
        batch.Box(c + Vec3(s * (hx + 0.3f), 0.1f, 0), Vec3(0.6f, 0.5f, p.size.z + 1.2f), "trim");
        batch.Box(c + Vec3(0, 0.1f, s * (hz + 0.3f)), Vec3(p.size.x, 0.5f, 0.6f), "trim");
    }
}

}  // namespace

// Runs for each part at each placement, even when the look is already kept, since colliders and
// loose objects belong to the new root. A part of an unknown kind is skipped silently.
void BuildPart(const PartData& p, const StyleData& style, bool turned, MeshBatch& batch,
               Ref<SceneObject> root, LevelPalette& palette) {
    if (p.kind == "roof") {
        // The seed comes from the position before turning, so a building lights the same pattern
        // either way. A roof at x 4 and z -2 with a width of 10 gives 12 - 10 + 10 = 12.
        Roof(p, style, turned, batch, root, static_cast<int>(p.at.x * 3 + p.at.z * 5 + p.size.x));
    } else if (p.kind == "wall") {
        const Vec3 c = Place(p.at, turned) + Vec3(0, p.size.y * 0.5f, 0);
        const float yaw = turned ? p.turn + 180.0f : p.turn;
        batch.Box(c, p.size, Pick(p.color, style.trim), yaw);
        StaticBox(root, "Duvar", c, p.size, yaw);
    } else if (p.kind == "stairs") {
        Stairs(p, style, turned, batch, root);
    } else if (p.kind == "waterTower") {
        WaterTower(p, turned, batch, root);
    } else if (p.kind == "antenna") {
        Antenna(p, turned, batch);
    } else if (p.kind == "airUnit") {
        AirUnit(p, style, turned, batch, root);
    } else if (p.kind == "sign") {
        Sign(p, style, turned, batch);
    } else if (p.kind == "crate") {
        Crate(p, turned, root, palette);
    } else if (p.kind == "panel") {
        Panel(p, turned, root, palette);
    } else if (p.kind == "jumpPad") {
        JumpPad(p, turned, batch);
    } else if (p.kind == "pool") {
        Pool(p, turned, batch);
    }
}

eng::Prefab BuildingPrefab(std::shared_ptr<const BuildingData> data,
                           std::shared_ptr<LevelPalette> palette, bool turned) {
    // The callback holds its own shared pointers, so the data and the palette live as long as the
    // prefab does.
    return eng::Prefab(data->name, [data, palette, turned](Ref<SceneObject> root) {
        // The parts still make their colliders and loose pieces; the boxes of the look are
        // only gathered the first time this building is placed.
        BuildingLooks& looks = BuildingLooks::Get();
        const MeshBatch::Look* kept = looks.Find(*data, turned);
        MeshBatch batch(kept == nullptr);
        for (const PartData& p : data->parts) {
            BuildPart(p, data->style, turned, batch, root, *palette);
        }
        if (kept == nullptr) {
            looks.Keep(*data, turned, batch.Merged());
            // Keep moves the look into the map, so it has to be looked up again. This relies on
            // the data comparing equal to the copy just stored.
            kept = looks.Find(*data, turned);
        }
        MeshBatch::Show(*kept, "Gorunum", root->transform(), *palette);

        Ref<game::BinaUretim> bina = root->AddComponent<game::BinaUretim>();
        // The list is filled in the order of the data's stops, and the gang loop below depends on
        // the two sharing their indices.
        for (const StopData& s : data->stops) {
            Ref<SceneObject> durak = SceneObject::Create("Durak " + s.id, root->transform());
            durak->transform()->SetLocalPosition(Place(s.at, turned));
            if (s.jumpPad) durak->SetTag("Ziplangac");
            bina->kameraPozisyonListesi.push_back(durak->transform());
        }
        for (const GangData& g : data->gangs) {
            std::size_t i = 0;
            while (data->stops[i].id != g.stop)
                ++i;
            // The index found in the data also picks the stop's scene object, which will carry the
            // gang.
            FurnishGang(g, bina->kameraPozisyonListesi[i]->gameObject(), root, turned, *palette);
        }
        bina->dusmanAdet = data->EnemyCount();
    });
}

}  // namespace content
