/*
 * Assembles the first-person rig: player, camera, shield, triggers, flying katana and cutting
 * wedge, with their game components wired to one another. BuildCameraRig creates the objects first
 * and then fills in the references, because a component can only be given a part that exists
 * already. Most aids hang under the camera and move with it, while the katana and the wedge are
 * created without a parent and move on their own. The returned CameraRig carries handles to the
 * main parts. The trails, shield and wedge start inactive.
 */
#include "content/rig/CameraRig.hpp"

#include <memory>

#include "camera/BakmaKodu.hpp"
#include "camera/CamJump.hpp"
#include "camera/CamJumpKontrol.hpp"
#include "camera/KameraHareket.hpp"
#include "camera/KameraTakip.hpp"
#include "content/demo/ParticleRecipes.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "content/weapons/WeaponRack.hpp"
#include "cutting/KatanaTrigger.hpp"
#include "cutting/MeshKontrol.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "sword/KatanaHareket.hpp"
#include "ui/SilahSistem.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

std::shared_ptr<eng::Material> Renk(const char* ad, eng::Color renk) {
    return std::make_shared<eng::Material>(ad, renk);
}

// `yerel` is an offset in the parent's space, so the part follows wherever the parent goes.
Ref<SceneObject> MeshObje(const char* ad, Ref<eng::Transform> parent,
                          std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> mat,
                          Vec3 yerel = Vec3(0.0f)) {
    Ref<SceneObject> o = SceneObject::Create(ad, parent);
    o->transform()->SetLocalPosition(yerel);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(mat));
    return o;
}

Ref<SceneObject> Iz(const char* ad, Ref<eng::Transform> parent, eng::Color renk, float en) {
    Ref<SceneObject> o = SceneObject::Create(ad, parent);
    o->transform()->SetLocalPosition(Vec3(0.0f, 0.0f, 0.55f));  // near the tip
    Ref<eng::TrailRenderer> iz = o->AddComponent<eng::TrailRenderer>();
    iz->time = 0.25f;
    iz->startWidth = en;
    iz->endWidth = 0.0f;
    iz->startColor = renk;
    // Keeps the colour and drops only the alpha, so the trail fades without shifting towards
    // another hue.
    iz->endColor = eng::Color(renk.x, renk.y, renk.z, 0.0f);
    // Off until other code switches it on; otherwise the trail would show whenever the blade
    // moves.
    o->SetActive(false);
    return o;
}

// Blade along +z (the katana looks where it flies), handle behind it.
Ref<SceneObject> KatanaKur(Ref<game::SilahSistem>& silahSistem) {
    // Has no parent, so turning the camera doesn't drag a flying blade along. `silahSistem` is an
    // output: it receives the weapon system that drives the display built below.
    Ref<SceneObject> katana = SceneObject::Create("Katana");
    // What flies is the weapon in use: the weapon display carries all 27 models.
    silahSistem = BuildWeaponDisplay(WeaponSet::Build(), katana->transform());

    // The blade's own trigger: sprays blood where it touches a body part.
    Ref<eng::BoxCollider> kutu = katana->AddComponent<eng::BoxCollider>();
    kutu->SetTrigger(true);
    kutu->SetSize(Vec3(0.06f, 0.1f, 0.85f));
    // Along z the box runs from -0.225 to 0.625, which takes in the point at 0.55 where the trails
    // are attached.
    kutu->SetCenter(Vec3(0.0f, 0.0f, 0.2f));
    Ref<eng::Body> govde = katana->AddComponent<eng::Body>();
    // Kinematic and free of gravity, so its movement is left to code and not to the physics step.
    govde->SetKinematic(true);
    govde->SetUseGravity(false);
    katana->AddComponent<game::KatanaTrigger>()->kanEfekt = BloodEffectPrefab();
    return katana;
}

// Sparks and shards where the thrown shield meets the enemy.
Ref<eng::ParticleEffect> ShieldHitEffect(Ref<SceneObject> trig) {
    Ref<SceneObject> o = SceneObject::Create("KalkanVurma", trig->transform());
    // The trigger sits at (0, -1.4, 0.6) under the camera, so this offset puts the sparks at (0,
    // -0.4, 1.6), exactly where the shield rests. Moving either one means adjusting this.
    o->transform()->SetLocalPosition(Vec3(0.0f, 1.0f, 1.0f));
    Ref<eng::ParticleEffect> e = o->AddComponent<eng::ParticleEffect>();
    // Neither starts by itself nor loops: CamOlumTrig gets the handle, and the burst waits to be
    // played.
    e->playOnAwake = false;
    e->looping = false;
    e->duration = 0.5f;
    e->bursts = {{0.0f, 40}};
    e->shape = eng::ParticleShape::Sphere;
    e->radius = 0.3f;
    e->speed = {2.0f, 6.0f};
    e->size = {0.05f, 0.14f};
    e->lifetime = {0.3f, 0.7f};
    e->gravityModifier = 0.6f;
    e->endAlpha = 0.0f;
    e->colors = {{0.55f, 0.85f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.3f, 0.6f, 1.0f, 1.0f}};
    return e;
}

// Prepares the wedge used for cutting. Its mesh filter and collider get no mesh here, so it has no
// shape until one is set, and it stays inactive meanwhile. MeshKontrol needs the katana, so that
// has to be built first.
Ref<SceneObject> KamaKur(Ref<SceneObject> katana, Ref<game::CamJump> camJump) {
    Ref<SceneObject> kama = SceneObject::Create("KesimKamasi");
    kama->AddComponent<eng::MeshFilter>();
    Ref<eng::MeshCollider> carpisma = kama->AddComponent<eng::MeshCollider>();
    carpisma->SetConvex(true);
    carpisma->SetTrigger(true);
    Ref<eng::Body> govde = kama->AddComponent<eng::Body>();
    govde->SetKinematic(true);
    govde->SetUseGravity(false);
    Ref<game::MeshKontrol> mk = kama->AddComponent<game::MeshKontrol>();
    mk->katanaObje = katana;
    mk->camJump = camJump;
    mk->kupDisMaterial = Renk("kutu dis", eng::Color(0.8f, 0.65f, 0.4f, 1.0f));
    mk->kupIcMaterial = Renk("kutu ic", eng::Color(0.95f, 0.85f, 0.6f, 1.0f));
    // Switched off last, once the components and their references are in place.
    kama->SetActive(false);
    return kama;
}

}  // namespace

eng::Prefab BloodEffectPrefab() {
    return eng::Prefab("KanEfekt", [](Ref<SceneObject> root) {
        Ref<eng::ParticleEffect> efekt = root->AddComponent<eng::ParticleEffect>();
        ParticleRecipes::BloodSpray(*efekt);
        efekt->playOnAwake = true;
        // Schedules its own removal after a delay of 2, so whoever spawns the spray needn't clean
        // it up.
        eng::Destroy(root, 2.0f);
    });
}

// `forward` must be non-zero and not parallel to the up axis, or there is no definite rotation to
// look along it.
CameraRig BuildCameraRig(Vec3 position, Vec3 forward) {
    CameraRig r;
    r.oyuncu = SceneObject::Create("Oyuncu");
    r.oyuncu->transform()->SetPosition(position);

    r.kamera = SceneObject::Create("Main Camera", r.oyuncu->transform());
    r.kamera->SetTag(eng::Camera::kMainCameraTag);
    // Same world position as the player object, so the camera starts with no offset from its
    // parent.
    r.kamera->transform()->SetPosition(position);
    r.kamera->transform()->SetRotation(eng::math::LookRotation(forward, eng::kUp));
    r.camera = r.kamera->AddComponent<eng::Camera>();
    r.camJump = r.kamera->AddComponent<game::CamJump>();
    r.kontrol = r.kamera->AddComponent<game::CamJumpKontrol>();
    r.kameraTakip = r.kamera->AddComponent<game::KameraTakip>();
    r.bakma = r.kamera->AddComponent<game::BakmaKodu>();
    r.kameraHareket = r.kamera->AddComponent<game::KameraHareket>();
    const Ref<eng::Transform> kt = r.kamera->transform();

    // Not to be confused with r.kontrol, the CamJumpKontrol component on the camera: this local
    // object carries the aiming line and KatanaHareket.
    Ref<SceneObject> kontrol = SceneObject::Create("KatanaKontrol", kt);
    r.dinlenme = SceneObject::Create("KatanaDinlenme", kt);
    // Resting place of the katana in camera space; as a child of the camera it keeps its spot in
    // the view when the player turns.
    r.dinlenme->transform()->SetLocalPosition(Vec3(0.2f, -0.7f, 1.5f));

    r.olumTrig = SceneObject::Create("OlumTrig", kt);
    r.olumTrig->transform()->SetLocalPosition(Vec3(0.0f, -1.4f, 0.6f));
    Ref<eng::BoxCollider> olumKutu = r.olumTrig->AddComponent<eng::BoxCollider>();
    olumKutu->SetTrigger(true);
    olumKutu->SetSize(Vec3(2.4f, 2.0f, 1.2f));
    r.camOlum = r.olumTrig->AddComponent<game::CamOlumTrig>();
    r.camOlum->kalkanVurmaEfekt = ShieldHitEffect(r.olumTrig);

    // The mesh sits on a child, so switching this parent on or off shows or hides the shield as a
    // whole. BakmaKodu and KameraTakip both receive the same object.
    r.kalkan = SceneObject::Create("Kalkan", kt);
    r.kalkan->transform()->SetLocalPosition(Vec3(0.0f, -0.4f, 1.6f));
    MeshObje("kalkanMesh", r.kalkan->transform(), MeshShapes::Box(Vec3(1.2f, 1.0f, 0.06f)),
             Renk("kalkan", eng::Color(0.35f, 0.7f, 1.0f, 0.6f)));
    r.kalkan->SetActive(false);
    r.bakma->kalkan = r.kalkan;

    // A small trigger sphere at the camera that carries the "Player" tag; `oyuncu`, the root of
    // the rig, is a different object and is not given that tag here.
    r.player = SceneObject::Create("Player", kt);
    r.player->SetTag("Player");
    Ref<eng::SphereCollider> top = r.player->AddComponent<eng::SphereCollider>();
    top->SetRadius(0.25f);
    top->SetTrigger(true);
    Ref<eng::Body> playerGovde = r.player->AddComponent<eng::Body>();
    playerGovde->SetKinematic(true);
    playerGovde->SetUseGravity(false);

    // Wired only now because camOlum and the shield are made after the camera's components;
    // earlier, these references would still be empty.
    game::KameraHareket& hareket = *r.kameraHareket;
    hareket.bakmaKodu = r.bakma;
    hareket.camJump = r.camJump;
    hareket.kamera = r.kamera;
    hareket.ct = r.camOlum;
    hareket.kontrol = r.kontrol;
    r.kameraTakip->kalkan = r.kalkan;
    r.kameraTakip->olumTrig = r.olumTrig;

    // Also fills r.silahSistem through its reference parameter. The katana must come before the
    // wedge, which takes a handle to it.
    r.katana = KatanaKur(r.silahSistem);
    r.kama = KamaKur(r.katana, r.camJump);
    r.meshKontrol = r.kama->GetComponent<game::MeshKontrol>();

    Ref<eng::LineRenderer> cizgi = kontrol->AddComponent<eng::LineRenderer>();
    cizgi->SetWidth(0.004f);
    // Room for a start and an end point; the line stays hidden until it is enabled.
    cizgi->SetPositionCount(2);
    cizgi->SetEnabled(false);
    r.katanaHareket = kontrol->AddComponent<game::KatanaHareket>();
    game::KatanaHareket& kh = *r.katanaHareket;
    kh.KatanaObje = r.katana;
    kh.KatanaBaslangicKonum = r.dinlenme;
    // `plane` is the wedge object itself, the same one whose MeshKontrol is returned in the rig.
    kh.plane = r.kama;
    kh.lineColor = eng::Color(1.0f, 1.0f, 1.0f, 0.8f);
    kh.katanaTrail.push_back(
        Iz("KatanaIz", r.katana->transform(), eng::Color(1.0f, 1.0f, 1.0f, 0.9f), 0.08f));
    // Wider than the normal trail, 0.14 against 0.08, and pink, so the two can be told apart; each
    // kind has its own list in KatanaHareket.
    kh.multiDashTrail.push_back(
        Iz("MultiDashIz", r.katana->transform(), eng::Color(1.0f, 0.35f, 0.9f, 0.9f), 0.14f));
    return r;
}

}  // namespace content
