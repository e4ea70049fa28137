/*
 * Builds a courtyard of playable effects: a box to slice, jelly, a spring, water, a carpet, an orb
 * with swords that turn after it, and panels. BuildEffectsScene makes the surroundings and the
 * controller first, since the player is handed to the controller, then the camera, which the sword
 * and the box position depend on. Small helpers build each exhibit, and those that need driving
 * later return a handle that is stored in EffectsScene. Interface comes after them because its
 * buttons copy those handles.
 */
#include "content/effects/EffectsScene.hpp"

#include <memory>
#include <string>

#include "camera/KameraHareket.hpp"
#include "content/effects/BallDrop.hpp"
#include "content/effects/BoxRefill.hpp"
#include "content/effects/JellyTap.hpp"
#include "content/effects/SpringKick.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "content/palette/DeadMaterials.hpp"
#include "core/GameControl.hpp"
#include "cutting/JellyKesim.hpp"
#include "cutting/KesimPlane.hpp"
#include "effects/Esneklik.hpp"
#include "effects/HaliYap.hpp"
#include "effects/JellyClickReceiver.hpp"
#include "effects/Slerper.hpp"
#include "effects/SlowMo.hpp"
#include "effects/SuHareket.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/physics/SpringJoint.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "sword/KesimBolgesi.hpp"
#include "sword/KesimCizim.hpp"
#include "sword/KilicBaba.hpp"
#include "sword/KilicBakmaKodu.hpp"
#include "sword/KilicHareket.hpp"
#include "sword/VectorInput.hpp"
#include "ui/UIKontrol.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Ref;
using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;

const Color kSky{0.62f, 0.8f, 0.95f, 1.0f};
// Both points are in world space. The camera's pose and the place of the sliced box are worked out
// from them, so changing either moves the box along with the view.
const Vec3 kCameraAt{0.0f, 2.1f, -3.2f};
const Vec3 kCameraLooksAt{0.0f, 0.9f, 2.4f};

// Each call makes a new material. To share one between objects, keep the returned pointer, as
// Courtyard does for its walls.
std::shared_ptr<eng::Material> Paint(const char* name, Color color,
                                     eng::Shading shading = eng::Shading::Toon) {
    return std::make_shared<eng::Material>(name, color, shading);
}

// The size goes into the mesh and the collider rather than the transform's scale, so the two agree
// and children are not stretched. The position is in world space even when a parent is given.
Ref<SceneObject> Solid(const char* name, Vec3 at, Vec3 size, std::shared_ptr<eng::Material> m,
                       Ref<eng::Transform> parent = {}) {
    Ref<SceneObject> o = SceneObject::Create(name, parent);
    o->transform()->SetPosition(at);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(MeshShapes::Box(size));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(m));
    o->AddComponent<eng::BoxCollider>()->SetSize(size);
    return o;
}

// Like Solid, but with a ready mesh and no collider; callers that need one add it themselves. The
// position is again in world space.
Ref<SceneObject> Shape(const char* name, Vec3 at, std::shared_ptr<eng::Mesh> mesh,
                       std::shared_ptr<eng::Material> m, Ref<eng::Transform> parent = {}) {
    Ref<SceneObject> o = SceneObject::Create(name, parent);
    o->transform()->SetPosition(at);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(m));
    return o;
}

// Unlike Solid and Shape, this takes a position local to the parent. Callers wanting a world
// position pass no parent and call SetPosition afterwards.
Ref<SceneObject> Marker(const char* name, Ref<eng::Transform> parent, Vec3 local) {
    Ref<SceneObject> o = SceneObject::Create(name, parent);
    o->transform()->SetLocalPosition(local);
    return o;
}

void Courtyard() {
    eng::RenderSettings& look = eng::RenderSettings::Current();
    look.fog = true;
    look.fogStartDistance = 16.0f;
    look.fogEndDistance = 45.0f;
    look.lightDirection = Vec3(-0.45f, -1.0f, 0.5f);

    // The floor's top is at y = 0, which the other builders count on when they stand things on the
    // ground.
    Solid("Zemin", Vec3(0.0f, -0.25f, 8.0f), Vec3(16.0f, 0.5f, 26.0f),
          Paint("tiles", Color(0.86f, 0.8f, 0.7f, 1.0f)));
    const auto wall = Paint("wall", Color(0.93f, 0.62f, 0.45f, 1.0f));
    Solid("Duvar", Vec3(-5.9f, 1.5f, 9.0f), Vec3(0.6f, 3.0f, 16.0f), wall);
    Solid("Duvar", Vec3(5.9f, 1.5f, 9.0f), Vec3(0.6f, 3.0f, 16.0f), wall);
    // At 12.4 wide the back wall reaches x = -6.2 and 6.2, flush with the outer faces of the side
    // walls. The side towards the camera stays open.
    Solid("Duvar", Vec3(0.0f, 1.5f, 17.0f), Vec3(12.4f, 3.0f, 0.6f), wall);
}

// The box the blade slices, on a pedestal just inside the sword's reach.
Ref<SceneObject> SliceBox(Vec3 at) {
    Ref<SceneObject> box =
        Solid("Kutu", at, Vec3(0.28f), Paint("crate", Color(0.84f, 0.6f, 0.32f, 1.0f)));
    box->SetTag("KesimPaneli");
    // A body that is not made kinematic, so the box can be knocked off the pedestal; BoxRefill
    // then notices the distance.
    box->AddComponent<eng::Body>()->SetMass(0.5f);
    return box;
}

Ref<SceneObject> Pedestal(Vec3 boxAt) {
    // Half of the box's 0.28 edge, so the box rests exactly on the pedestal. The pedestal is as
    // tall as this value and centred at half of it, which puts its foot on the floor.
    const float top = boxAt.y - 0.14f;
    Ref<SceneObject> p = Solid("Kaide", Vec3(boxAt.x, top * 0.5f, boxAt.z), Vec3(0.34f, top, 0.34f),
                               Paint("stone", Color(0.55f, 0.58f, 0.66f, 1.0f)));
    Ref<BoxRefill> refill = p->AddComponent<BoxRefill>();
    // Captures the position by value, as the function runs long after Pedestal has returned. No
    // box is made here: BoxRefill::Start calls this for the first one.
    refill->make = [boxAt] { return SliceBox(boxAt); };
    return p;
}

// The drawn stroke and its wedge, which reports what it touches.
void CutLine() {
    Ref<SceneObject> o = SceneObject::Create("KesimCizim");
    Ref<eng::LineRenderer> outline = o->AddComponent<eng::LineRenderer>();
    outline->SetWidth(0.01f);
    // Zero alpha at both ends keeps this outline invisible until its colours are changed.
    outline->SetColors(Color(1.0f, 1.0f, 1.0f, 0.0f), Color(1.0f, 1.0f, 1.0f, 0.0f));
    o->AddComponent<eng::MeshFilter>();
    Ref<eng::MeshCollider> wedge = o->AddComponent<eng::MeshCollider>();
    wedge->SetConvex(true);
    // As a trigger the wedge reports overlaps without pushing what it touches. Being kinematic and
    // free of gravity, its body goes only where code puts it.
    wedge->SetTrigger(true);
    Ref<eng::Body> body = o->AddComponent<eng::Body>();
    body->SetKinematic(true);
    body->SetUseGravity(false);

    // The visible stroke needs an object of its own, because the one above already carries a
    // LineRenderer for the outline.
    Ref<SceneObject> stroke = SceneObject::Create("CizimCizgisi");
    Ref<eng::LineRenderer> line = stroke->AddComponent<eng::LineRenderer>();
    line->SetWidth(0.006f);
    line->SetPositionCount(2);
    line->SetColors(Color(1.0f, 1.0f, 1.0f, 0.9f), Color(0.7f, 0.9f, 1.0f, 0.6f));
    o->AddComponent<game::KesimCizim>()->kanvasCizgi = line;
}

Ref<game::JellyKesim> JellyBlob(Vec3 at) {
    Ref<SceneObject> blob =
        Shape("Jole", at, MeshShapes::Ellipsoid(Vec3(0.15f, 0.12f, 0.15f), Vec3(0.0f), 16, 12),
              Paint("jelly", Color(0.98f, 0.36f, 0.6f, 1.0f), eng::Shading::Jelly));
    // Twice the drawn half-width of 0.15, so a ray passing just beside the jelly still hits it.
    blob->AddComponent<eng::SphereCollider>()->SetRadius(0.3f);
    blob->AddComponent<game::JellyClickReceiver>();
    blob->AddComponent<JellyTap>();
    Ref<game::JellyKesim> jelly = blob->AddComponent<game::JellyKesim>();
    Solid("JoleTabagi", at - Vec3(0.0f, 0.27f, 0.0f), Vec3(0.5f, 0.05f, 0.5f),
          Paint("plate", Color(0.95f, 0.95f, 0.98f, 1.0f)));
    return jelly;
}

// A weight bouncing on a spring under a beam; the stretch of the pair scales the coil.
void SpringyStretch(Vec3 anchorAt) {
    Ref<SceneObject> rig = SceneObject::Create("Esnek");
    rig->transform()->SetPosition(anchorAt);
    Ref<SceneObject> beam =
        Solid("Kiris", anchorAt + Vec3(0.0f, 0.06f, 0.0f), Vec3(0.6f, 0.08f, 0.2f),
              Paint("beam", Color(0.35f, 0.3f, 0.3f, 1)));
    // Kinematic, so the beam holds still as the fixed end of the spring while the weight moves.
    beam->AddComponent<eng::Body>()->SetKinematic(true);

    Ref<SceneObject> weight =
        Shape("Agirlik", anchorAt - Vec3(0.0f, 0.9f, 0.0f),
              MeshShapes::Ellipsoid(Vec3(0.16f), Vec3(0.0f), 12, 8),
              Paint("weight", Color(0.3f, 0.75f, 0.55f, 1.0f)), rig->transform());
    weight->AddComponent<eng::SphereCollider>()->SetRadius(0.16f);
    Ref<eng::Body> wb = weight->AddComponent<eng::Body>();
    wb->SetMass(1.0f);
    wb->SetDrag(0.3f);
    // Keeps the weight upright, and with it the markers attached below, so their pairs stay lined
    // up with the axes.
    wb->SetFreezeRotation(true);
    Ref<eng::SpringJoint> spring = weight->AddComponent<eng::SpringJoint>();
    // The beam's body must exist by now, since it is fetched from the object here.
    spring->SetConnectedBody(beam->GetComponent<eng::Body>());
    weight->AddComponent<SpringKick>()->impulse = Vec3(0.0f, -5.0f, 0.0f);

    // The coil: a thin drawn column, scaled ten times the stretch ratios.
    Ref<SceneObject> coil = SceneObject::Create("Yay", rig->transform());
    coil->transform()->SetLocalPosition(Vec3(0.0f, -0.45f, 0.0f));
    // This world position is the same point as the coil object's: the rig stands at anchorAt and
    // the coil 0.45 below it. The mesh therefore scales about its own centre, midway between the
    // anchor and the weight's starting place.
    Shape("YayGorunum", anchorAt + Vec3(0.0f, -0.45f, 0.0f),
          MeshShapes::Capsule(0.004f, 0.09f, 1, Vec3(0.0f), 10, 2),
          Paint("coil", Color(0.9f, 0.85f, 0.3f, 1.0f)), coil->transform());

    Ref<game::Esneklik> e = rig->AddComponent<game::Esneklik>();
    e->degisecekObje = coil->transform();
    // The y pair spans beam and weight, 0.96 apart at the start, and changes as the weight
    // bounces. The x and z pairs both ride on the weight, so their distance stays at 0.2 and the
    // stretch shows along y.
    e->yOne = beam->transform();
    e->yTwo = weight->transform();
    e->xOne = Marker("x1", weight->transform(), Vec3(-0.1f, 0.0f, 0.0f))->transform();
    e->xTwo = Marker("x2", weight->transform(), Vec3(0.1f, 0.0f, 0.0f))->transform();
    e->zOne = Marker("z1", weight->transform(), Vec3(0.0f, 0.0f, -0.1f))->transform();
    e->zTwo = Marker("z2", weight->transform(), Vec3(0.0f, 0.0f, 0.1f))->transform();
    // These belong to Esneklik and are separate from the settings of the SpringJoint above, which
    // keeps its defaults.
    e->spring = 60.0f;
    e->damper = 0.8f;
}

void WaterPool(Vec3 at) {
    Solid("HavuzKenari", at - Vec3(0.0f, 0.05f, 0.0f), Vec3(3.0f, 0.12f, 1.7f),
          Paint("rim", Color(0.96f, 0.95f, 0.92f, 1.0f)));
    // The water spans 0 to 0.04 above the given point and the rim's top is at 0.01, so the surface
    // shows above the rim. Made with Shape, it has no collider; only the rim is solid.
    Ref<SceneObject> water =
        Shape("Su", at + Vec3(0.0f, 0.02f, 0.0f), MeshShapes::Box(Vec3(2.7f, 0.04f, 1.4f)),
              Paint("water", Color(0.22f, 0.62f, 0.92f, 1.0f), eng::Shading::Water));
    water->AddComponent<game::SuHareket>()->degerler = eng::Vec4(0.6f, 9.0f, 0.45f, 7.0f);
}

eng::Prefab CarpetBox() {
    // The box gets a collider and a body but no mesh or renderer. The carpet's material is given
    // to HaliYap instead.
    return eng::Prefab("HaliKutusu", [](Ref<SceneObject> box) {
        box->AddComponent<eng::BoxCollider>()->SetSize(Vec3(0.02f));
        Ref<eng::Body> body = box->AddComponent<eng::Body>();
        body->SetMass(0.02f);
        body->SetDrag(0.5f);
    });
}

eng::Prefab HeavyBall() {
    return eng::Prefab("Top", [](Ref<SceneObject> ball) {
        ball->AddComponent<eng::MeshFilter>()->SetSharedMesh(
            MeshShapes::Ellipsoid(Vec3(0.28f), Vec3(0.0f), 14, 10));
        ball->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(
            Paint("ball", Color(0.25f, 0.4f, 0.95f, 1.0f)));
        ball->AddComponent<eng::SphereCollider>()->SetRadius(0.28f);
        // Two hundred times the mass of a carpet box, so the boxes hardly slow the ball.
        ball->AddComponent<eng::Body>()->SetMass(4.0f);
    });
}

Ref<game::HaliYap> Carpet(Vec3 corner) {
    Ref<SceneObject> maker = SceneObject::Create("HaliYapici");
    // Small boxes well apart and a gap under them: they are not even near one another or the
    // floor, so a ball wakes only the few it lands on, and asleep they cost next to nothing.
    maker->transform()->SetPosition(corner + Vec3(0.0f, 0.06f, 0.0f));
    Ref<game::HaliYap> h = maker->AddComponent<game::HaliYap>();
    h->kutuSablon = CarpetBox();
    h->satirlarArasiBosluk = Vec3(0.0f, 0.0f, 0.11f);
    h->sutunlarArasiBosluk = Vec3(0.11f, 0.0f, 0.0f);
    h->haliMaterali = Paint("carpet", Color(0.78f, 0.16f, 0.22f, 1.0f));
    // With BallDrop's defaults, a ball every 2.5 seconds living for 6, at most three are in the
    // scene at once.
    Ref<BallDrop> drop = maker->AddComponent<BallDrop>();
    drop->ball = HeavyBall();
    // A world position, not an offset from the maker. With the corner used below it gives x = 0
    // and z = 10.65, and the half size of 3.5 keeps the drops well inside the side walls at 5.6.
    drop->center = corner + Vec3(5.45f, 0.0f, 5.45f);
    drop->halfSize = Vec2(3.5f, 3.5f);
    return h;
}

// An orb on arcs between three posts; three small swords turn after it.
Ref<game::Slerper> ArcAndSwords() {
    const Vec3 posts[] = {Vec3(-1.7f, 1.7f, 5.4f), Vec3(0.0f, 1.7f, 6.6f), Vec3(1.7f, 1.7f, 5.4f)};
    Ref<SceneObject> orb =
        Shape("Kure", posts[0], MeshShapes::Ellipsoid(Vec3(0.16f), Vec3(0.0f), 12, 8),
              Paint("orb", Color(1.0f, 0.85f, 0.2f, 1.0f), eng::Shading::Unlit));
    Ref<game::Slerper> arc = orb->AddComponent<game::Slerper>();
    arc->speed = 1.2f;
    arc->journeyTime = 1.0f;
    const auto post = Paint("post", Color(0.4f, 0.35f, 0.5f, 1.0f));
    for (const Vec3& p : posts) {
        // The post runs from the floor to 0.2 below the stop. For a stop at 1.7 it ends at 1.5,
        // and the orb, with its radius of 0.16, clears it by 0.04.
        Solid("Direk", Vec3(p.x, p.y * 0.5f - 0.1f, p.z), Vec3(0.14f, p.y - 0.2f, 0.14f), post);
        // Made without a parent, so the stops stay in place while the orb travels. Their order in
        // endPos is the order of the posts.
        arc->endPos.push_back(Marker("Durak", {}, Vec3(0.0f))->transform());
        arc->endPos.back()->SetPosition(p);
    }
    // Back to the start, for another round.
    arc->endPos.push_back(Marker("Durak", {}, Vec3(0.0f))->transform());
    arc->endPos.back()->SetPosition(posts[0]);

    const auto steel = Paint("steel", Color(0.8f, 0.84f, 0.9f, 1.0f));
    auto Sword = [&](const char* name, Vec3 at) {
        // The blade is shifted 0.2 along z, so it reaches from -0.05 to 0.45 and the object's
        // origin lies at the hilt. Turning the object swings the blade about the hilt.
        Ref<SceneObject> s =
            Shape(name, at, MeshShapes::Box(Vec3(0.03f, 0.05f, 0.5f), Vec3(0, 0, 0.2f)), steel);
        Shape("Kabza", at, MeshShapes::Box(Vec3(0.05f, 0.12f, 0.04f)),
              Paint("hilt", Color(0.2f, 0.12f, 0.1f, 1.0f)), s->transform());
        return s;
    };
    // The three swords share one target, but each follows it with a different component, which
    // lets their ways of turning be compared side by side.
    Sword("KilicBaba", Vec3(-0.9f, 1.0f, 3.6f))->AddComponent<game::KilicBaba>()->bakmaHedef = orb;
    Sword("KilicHareket", Vec3(0.0f, 1.15f, 3.6f))->AddComponent<game::KilicHareket>()->bakmaHedef =
        orb;
    Sword("KilicBakmaKodu", Vec3(0.9f, 1.0f, 3.6f))->AddComponent<game::KilicBakmaKodu>()->Bakyeri =
        orb;
    for (const char* stand : {"Ayak", "Ayak", "Ayak"})
        (void)stand;
    return arc;
}

// Two dummies for the panels, and a katana nudged by presses and releases.
Ref<game::KesimPlane> DummiesAndNudge() {
    const auto straw = Paint("straw", Color(0.92f, 0.78f, 0.4f, 1.0f));
    for (const float x : {-2.0f, 2.0f}) {
        // The mesh is raised by 0.65, half its height, so the object's origin is at the dummy's
        // feet and y = 0 stands it on the floor.
        Ref<SceneObject> d =
            Shape("Kukla", Vec3(x, 0.0f, 3.4f),
                  MeshShapes::Capsule(0.18f, 1.3f, 1, Vec3(0.0f, 0.65f, 0.0f)), straw);
        d->SetTag("Rakip");
    }
    Ref<game::KesimPlane> panels =
        SceneObject::Create("Paneller")->AddComponent<game::KesimPlane>();
    panels->kesimPlaneSablon = eng::Prefab("Panel", [](Ref<SceneObject> p) {
        const Vec3 size(3.0f, 3.0f, 0.25f);
        // The mesh sits 4 units back along the panel's local z, so the panel is drawn away from
        // the object's own position and swings widely when that object turns.
        p->AddComponent<eng::MeshFilter>()->SetSharedMesh(
            MeshShapes::Box(size, Vec3(0.0f, 0.0f, -4.0f)));
        Ref<eng::MeshRenderer> r = p->AddComponent<eng::MeshRenderer>();
        r->SetSharedMaterial(Paint("panel", Color(0.3f, 0.85f, 0.95f, 1.0f)));
        // A new panel starts hidden and shows only once its renderer is enabled.
        r->SetEnabled(false);
    });

    Ref<SceneObject> katana =
        Shape("MiniKatana", Vec3(1.3f, 2.3f, 3.2f), MeshShapes::Box(Vec3(0.03f, 0.03f, 0.45f)),
              Paint("mini", kSky));
    // A separate object at the katana's starting point. It has no parent, so it keeps marking that
    // place while the katana is moved.
    Ref<SceneObject> home = Marker("KatanaYeri", {}, Vec3(0.0f));
    home->transform()->SetPosition(Vec3(1.3f, 2.3f, 3.2f));
    Ref<game::VectorInput> nudge =
        SceneObject::Create("VectorInput")->AddComponent<game::VectorInput>();
    nudge->katana = katana;
    nudge->katanaStandartPos = home;
    return panels;
}

Ref<eng::Text> Label(Ref<eng::RectTransform> rect, const std::string& text, float size) {
    Ref<eng::Text> t = rect->gameObject()->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->color = Color(1.0f);
    // Lets a press pass through the text to the button's image below it.
    t->raycastTarget = false;
    rect->gameObject()->AddComponent<eng::Outline>()->effectDistance = Vec2(3.0f, -3.0f);
    return t;
}

void Button(Ref<eng::Transform> root, const char* name, const char* text, float x, Color color,
            std::function<void()> onClick) {
    Ref<eng::RectTransform> r = eng::RectTransform::Create(name, root);
    // Anchor and pivot sit at the bottom centre, so x counts from the middle of the screen.
    // Buttons 300 wide at -330, 0 and 330 leave gaps of 30 between them.
    r->SetAnchors(Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f));
    r->SetPivot(Vec2(0.5f, 0.0f));
    r->SetSizeDelta(Vec2(300.0f, 150.0f));
    r->SetAnchoredPosition(Vec2(x, 110.0f));
    r->gameObject()->AddComponent<eng::Image>()->color = color;
    r->gameObject()->AddComponent<eng::Button>()->onClick().AddListener(std::move(onClick));
    Ref<eng::RectTransform> label = eng::RectTransform::Create("Label", r->transform());
    // Fills the whole button, so the text is centred on it whatever the button's size.
    label->Stretch();
    Label(label, text, 58.0f);
}

void Interface(const EffectsScene& s) {
    Ref<eng::Canvas> canvas = eng::Canvas::Create("Arayuz");
    Ref<eng::Transform> root = canvas->transform();
    Ref<eng::RectTransform> title = eng::RectTransform::Create("Baslik", root);
    title->SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f));
    title->SetPivot(Vec2(0.5f, 1.0f));
    // The anchors span the full width, so the negative x shrinks it: -60 leaves a margin of 30 on
    // each side. The y value is a plain height, as both anchors share the top edge.
    title->SetSizeDelta(Vec2(-60.0f, 180.0f));
    title->SetAnchoredPosition(Vec2(0.0f, -90.0f));
    Label(title, "EFFECTS", 110.0f);
    Ref<eng::RectTransform> hint = eng::RectTransform::Create("Ipucu", root);
    hint->SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f));
    hint->SetPivot(Vec2(0.5f, 1.0f));
    hint->SetSizeDelta(Vec2(-60.0f, 110.0f));
    hint->SetAnchoredPosition(Vec2(0.0f, -260.0f));
    Label(hint, "Drag to swing the sword - tap the jelly - Q: arc", 44.0f);

    // The handles are copied so that the listeners own their references: s belongs to the caller
    // and may be gone when a button is pressed. Each listener checks its target before using it.
    const Ref<game::SlowMo> slowMo = s.slowMo;
    const Ref<game::Slerper> arc = s.arc;
    const Ref<game::KesimPlane> panels = s.panels;
    Button(root, "YavasCekim", "SLOW-MO", -330.0f, Color(0.55f, 0.35f, 0.95f, 1.0f), [slowMo] {
        if (game::SlowMo* m = slowMo.get()) m->DoSlowmotion();
    });
    Button(root, "Yay", "ARC", 0.0f, Color(1.0f, 0.62f, 0.18f, 1.0f), [arc] {
        game::Slerper* a = arc.get();
        // A press while Hareket is set does nothing, so a move under way is not restarted.
        if (!a || a->Hareket) return;
        // ArcAndSwords puts four stops in endPos, so an i of 4 or more goes back to 1 before the
        // next move.
        if (a->i >= static_cast<int>(a->endPos.size())) a->i = 1;  // round again
        a->YeniHareket();
    });
    Button(root, "Paneller", "PANELS", 330.0f, Color(0.2f, 0.75f, 0.55f, 1.0f), [panels] {
        if (game::KesimPlane* p = panels.get()) p->PlaneUret();
    });
}

// Cut boxes and pieces need the controller's wobble clip; it also places the player.
Ref<game::GameControl> Controller() {
    // Comes before the static materials of GameControl are copied into the controller at the end.
    EnsureDeadMaterials();
    Ref<game::GameControl> gc =
        SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
    auto clip = eng::AnimationClip::Create("JoleBlok");
    // The two curves work against each other: at 0.1 the box is 1.12 wide and 0.9 tall, at 0.2 it
    // is 0.94 and 1.05. Both start and end at 1, so the wobble leaves no lasting change on an
    // object of unit scale.
    const eng::AnimationCurve wide{{0.0f, 1.0f}, {0.1f, 1.12f}, {0.2f, 0.94f}, {0.3f, 1.0f}};
    const eng::AnimationCurve tall{{0.0f, 1.0f}, {0.1f, 0.9f}, {0.2f, 1.05f}, {0.3f, 1.0f}};
    clip->SetCurve("", "localScale.x", wide);
    clip->SetCurve("", "localScale.y", tall);
    clip->SetCurve("", "localScale.z", wide);
    gc->jellyBlokKlip = clip;
    gc->jellyDusmanKlip = clip;
    gc->oluMaterial = game::GameControl::oluMaterialS;
    gc->oluMateriali2 = game::GameControl::oluMaterial2;
    return gc;
}

}  // namespace

EffectsScene BuildEffectsScene() {
    EffectsScene s;
    Courtyard();
    const Ref<game::GameControl> gc = Controller();

    // The controller lifts the player and tilts it at start-up: start it where that lands the
    // camera on its spot, looking where it should.
    const eng::Quat bakis = eng::math::LookRotation(glm::normalize(kCameraLooksAt - kCameraAt));
    const eng::Quat egim = eng::math::Euler(-10.0f, 0.0f, 0.0f);
    Ref<SceneObject> oyuncu = SceneObject::Create("Oyuncu");
    oyuncu->SetTag("Player");
    oyuncu->transform()->SetPosition(Vec3(0.0f, -2.0f, 5.0f));
    // The controller needs the player before its start-up runs, as that is when it moves and tilts
    // it.
    gc->oyuncu = oyuncu;
    s.camera = SceneObject::Create("Main Camera", oyuncu->transform());
    s.camera->SetTag(eng::Camera::kMainCameraTag);
    // Undoes the tilt in advance: the player's rotation times its inverse cancels out, leaving
    // kCameraAt and bakis. This works only if start-up leaves the player at the origin with the
    // same tilt as egim, so a change to the controller's tilt or lift has to be matched here.
    s.camera->transform()->SetLocalPosition(eng::math::Inverse(egim) * kCameraAt);
    s.camera->transform()->SetLocalRotation(eng::math::Inverse(egim) * bakis);
    Ref<eng::Camera> cam = s.camera->AddComponent<eng::Camera>();
    cam->fieldOfView = 62.0f;
    cam->backgroundColor = kSky;
    Ref<game::KameraHareket> kh = s.camera->AddComponent<game::KameraHareket>();
    kh->yeniMekan = false;  // this camera stays where it is: the blade may cut at once
    s.sword = AttachHandSword(s.camera, kh);

    // Uses the constants and not the camera's transform, which is not yet at its final place. The
    // offset is in view space: 0.15 right, 0.42 down and 1.75 ahead, which comes to about (0.15,
    // 1.32, -1.58) in the world.
    const Vec3 boxAt = kCameraAt + bakis * Vec3(0.15f, -0.42f, 1.75f);
    s.pedestal = Pedestal(boxAt);
    // A thin, faint pane through the middle of the box. It is left unrotated, so it faces along z
    // and not exactly at the tilted camera.
    Ref<SceneObject> zone =
        Shape("KesimBolgesi", boxAt, MeshShapes::Box(Vec3(0.5f, 0.5f, 0.004f)),
              Paint("zone", Color(1.0f, 1.0f, 1.0f, 0.1f), eng::Shading::Transparent));
    zone->AddComponent<game::KesimBolgesi>();

    CutLine();
    s.jelly = JellyBlob(Vec3(-0.9f, 0.7f, 1.4f));
    SpringyStretch(Vec3(0.8f, 1.9f, 1.6f));
    WaterPool(Vec3(0.0f, 0.0f, 4.3f));
    // The carpet's near edge at z = 5.2 begins just behind the pool, whose rim ends at 5.15.
    s.carpet = Carpet(Vec3(-5.45f, 0.0f, 5.2f));
    s.arc = ArcAndSwords();
    s.panels = DummiesAndNudge();
    s.slowMo = SceneObject::Create("SlowMo")->AddComponent<game::SlowMo>();
    // Needs slowMo, arc and panels to be set already, because it copies them; a handle filled in
    // later would not reach the buttons.
    Interface(s);

    // The panels and the cut line work while a level would be running.
    game::UIKontrol::basladi = true;
    return s;
}

}  // namespace content
