/*
 * Builds the enemy as a ragdoll: a pelvis at the root, with legs, torso, arms and neck as separate
 * bodies joined to it in a chain. EnemyPrefab prepares materials, meshes and armour once, and its
 * builder passes them to Build and then to AddArmour, which finds limbs by the names given here.
 * Within Build, a part must have its body before the next one is jointed to it, and the control
 * components come last because they take references to the hips, weapons, lift and ice. Each
 * limb's origin lies at the joint it turns about, with mesh and collider hanging below.
 */
#include "content/enemy/EnemyPrefab.hpp"

#include <memory>
#include <string>

#include "content/enemy/LyingReach.hpp"
#include "content/enemy/RagdollRest.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "enemies/LookAtController.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/loop/KeptValue.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/ConstantForce.hpp"
#include "platform/physics/LimbJoint.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Transform.hpp"

namespace content {

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;
using MeshPtr = std::shared_ptr<eng::Mesh>;
using MaterialPtr = std::shared_ptr<eng::Material>;

// Body plan, in metres; the root is the pelvis centre, kEnemyPelvisHeight above the soles.
constexpr float kHipX = 0.1f;
// The leg adds up to 0.08 to the hip, 0.42 thigh, 0.42 shin and 0.08 foot, so the soles are 1.00 m
// below the root. Changing any of these moves the soles and has to be matched by
// kEnemyPelvisHeight.
constexpr float kHipY = -0.08f;
constexpr float kThighLength = 0.42f;
constexpr float kThighRadius = 0.075f;
constexpr float kShinLength = 0.42f;
constexpr float kShinRadius = 0.065f;
constexpr Vec3 kFootSize{0.12f, 0.08f, 0.24f};
constexpr Vec3 kPelvisSize{0.38f, 0.2f, 0.26f};
constexpr float kLyingReach = 0.32f;  // half the root's box while lying
constexpr Vec3 kTorsoSize{0.36f, 0.5f, 0.22f};
// The arm's inner side is at 0.25 - 0.055 = 0.195, just outside the torso's half width of 0.18, so
// a hanging arm does not start inside the torso's collider.
constexpr float kShoulderX = 0.25f;
constexpr float kUpperArmLength = 0.3f;
constexpr float kUpperArmRadius = 0.055f;
constexpr float kForeArmLength = 0.28f;
constexpr float kForeArmRadius = 0.05f;
constexpr float kHeadRadius = 0.14f;
// Half the height is 1.05, enough for the soles at -1.00 and the top of the hair at 0.1 + 0.5 +
// 0.1 + 0.22 + 0.06 = 0.98.
constexpr Vec3 kIceSize{0.9f, 2.1f, 0.7f};  // around the whole body, centred on the pelvis

// Masses, kg (about 60 in all).
constexpr float kPelvisMass = 8.0f;
constexpr float kTorsoMass = 14.0f;
constexpr float kNeckMass = 4.5f;
constexpr float kThighMass = 7.0f;
constexpr float kShinMass = 6.0f;  // heavy legs keep the centre of mass low
constexpr float kUpperArmMass = 2.0f;
constexpr float kForeArmMass = 1.5f;
// Comes to 26.5 + 2 * 16.5 = 59.5 kg. The lift is scaled by this sum, so a new body must be added
// here too or the enemy will stand heavier on its feet.
constexpr float kTotalMass = kPelvisMass + kTorsoMass + kNeckMass +
                             2.0f * (kThighMass + kShinMass + kUpperArmMass + kForeArmMass);

// Tuning of the gait.
constexpr float kHipSpring = 900.0f;  // N·m per radian
constexpr float kHipDamper = 60.0f;
constexpr float kHipForwardLimit = -100.0f;  // degrees about x; negative swings forward
constexpr float kHipBackLimit = 45.0f;
constexpr float kHipSideLimit = 10.0f;
constexpr float kKneeSpring = 200.0f;
constexpr float kKneeDamper = 20.0f;
// Positive angles swing the lower part back, as at the hip, so the knee has one degree of slack
// past straight and 100 degrees of bend.
constexpr float kKneeStraightLimit = -1.0f;
constexpr float kKneeBentLimit = 100.0f;
// The torso is held up like a puppet on a string: with most of the weight taken at the
// torso, above the centre of mass, a tilt makes a righting torque; what is left presses the
// feet down for grip.
constexpr float kLiftPerKg = 7.48f;   // N per kg of the whole body (g is 9.81)
constexpr float kDrag = 0.1f;         // per second: caps the stride's speed
constexpr float kAngularDrag = 4.0f;  // per second: calms the wobble of the imposed lean
constexpr float kTurnGain = 8.0f;     // LookAtController::hiz
constexpr float kIceSeconds = 3.0f;

// Enemies from one prefab share these materials, so changing one at run time would show on all of
// them.
struct Palette {
    MaterialPtr skin, shirt, trousers, shoes, hair, blade, handle, ice;
};

Palette MakePalette() {
    auto toon = [](const char* name, eng::Color c) {
        return std::make_shared<eng::Material>(name, c, eng::Shading::Toon);
    };
    Palette p;
    p.skin = toon("toon 1 ten", {0.95f, 0.76f, 0.6f, 1.0f});
    p.shirt = toon("toon 1 gomlek", {0.82f, 0.22f, 0.2f, 1.0f});
    p.trousers = toon("toon 1 pantolon", {0.2f, 0.24f, 0.42f, 1.0f});
    p.shoes = toon("toon 1 ayakkabi", {0.14f, 0.12f, 0.12f, 1.0f});
    p.hair = toon("toon 1 sac", {0.22f, 0.13f, 0.07f, 1.0f});
    p.blade = toon("metal", {0.78f, 0.8f, 0.84f, 1.0f});
    p.handle = toon("sap", {0.35f, 0.2f, 0.1f, 1.0f});
    // The alpha of 0.45 lets the body show through the shell.
    p.ice = std::make_shared<eng::Material>("buz", eng::Color(0.7f, 0.9f, 1.0f, 0.45f),
                                            eng::Shading::Transparent);
    return p;
}

struct Meshes {
    MeshPtr pelvis, thigh, shin, foot, torso, upperArm, foreArm, hand, neck, head, hair;
    MeshPtr knife, cleaver, ice;
    std::shared_ptr<eng::AnimationClip> freeze;
};

Meshes MakeMeshes() {
    Meshes m;
    m.pelvis = MeshShapes::Box(kPelvisSize);
    // The centre lies half a length below the origin, here at -0.21, which puts the hip at the
    // mesh's origin. AddCapsule offsets the collider the same way, so the two must change
    // together.
    m.thigh =
        MeshShapes::Capsule(kThighRadius, kThighLength, 1, {0.0f, -kThighLength * 0.5f, 0.0f});
    m.shin = MeshShapes::Capsule(kShinRadius, kShinLength, 1, {0.0f, -kShinLength * 0.5f, 0.0f});
    m.foot = MeshShapes::Box(kFootSize);
    // Raised by half its height so that the origin is the waist and the box runs from 0 to 0.5.
    m.torso = MeshShapes::Box(kTorsoSize, {0.0f, kTorsoSize.y * 0.5f, 0.0f});
    m.upperArm = MeshShapes::Capsule(kUpperArmRadius, kUpperArmLength, 1,
                                     {0.0f, -kUpperArmLength * 0.5f, 0.0f});
    m.foreArm = MeshShapes::Capsule(kForeArmRadius, kForeArmLength, 1,
                                    {0.0f, -kForeArmLength * 0.5f, 0.0f});
    m.hand = MeshShapes::Box({0.08f, 0.1f, 0.06f});
    m.neck = MeshShapes::Capsule(0.05f, 0.16f, 1, {0.0f, 0.05f, 0.0f});
    // kHeadRadius is only the vertical half-axis; the head is slimmer than its ball collider, 0.12
    // and 0.13 against 0.14. Both are centred at y = 0.13.
    m.head = MeshShapes::Ellipsoid({0.12f, kHeadRadius, 0.13f}, {0.0f, 0.13f, 0.0f});
    m.hair = MeshShapes::Ellipsoid({0.125f, 0.06f, 0.135f}, {0.0f, 0.0f, -0.01f});
    // Held along the hand's +z: a handle, then the blade.
    m.knife = MeshShapes::Merge({MeshShapes::Box({0.035f, 0.035f, 0.12f}),
                                 MeshShapes::Box({0.012f, 0.045f, 0.24f}, {0.0f, 0.0f, 0.18f})},
                                {0, 1});
    m.cleaver = MeshShapes::Merge({MeshShapes::Box({0.035f, 0.035f, 0.14f}),
                                   MeshShapes::Box({0.012f, 0.13f, 0.22f}, {0.0f, 0.04f, 0.18f})},
                                  {0, 1});
    m.ice = MeshShapes::Box(kIceSize);
    // The shell grows around the body.
    m.freeze = eng::AnimationClip::Create("buzlan");
    // All three axes get the same curve, so the shell keeps its proportions while it goes from a
    // fifth of its size to full size in 0.3 seconds.
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"}) {
        m.freeze->SetCurve("", axis, eng::AnimationCurve::EaseInOut(0.0f, 0.2f, 0.3f, 1.0f));
    }
    return m;
}

Ref<SceneObject> Child(const Ref<SceneObject>& parent, const std::string& name, Vec3 localPosition,
                       const char* tag = "Untagged") {
    Ref<SceneObject> o = SceneObject::Create(name, parent->transform());
    o->transform()->SetLocalPosition(localPosition);
    o->SetTag(tag);
    return o;
}

// The materials must be listed in the order of the mesh's slots, as numbered in the call to Merge.
void Dress(const Ref<SceneObject>& o, const MeshPtr& mesh, std::vector<MaterialPtr> materials) {
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterials(std::move(materials));
}

Ref<SceneObject> MeshChild(const Ref<SceneObject>& parent, const std::string& name,
                           const MeshPtr& mesh, const MaterialPtr& material,
                           Vec3 localPosition = Vec3(0.0f)) {
    Ref<SceneObject> o = Child(parent, name, localPosition);
    Dress(o, mesh, {material});
    return o;
}

Ref<eng::Body> AddBody(const Ref<SceneObject>& o, float mass) {
    Ref<eng::Body> b = o->AddComponent<eng::Body>();
    b->SetMass(mass);
    b->SetDrag(kDrag);
    b->SetAngularDrag(kAngularDrag);
    return b;
}

// Hangs the capsule from the object's origin, matching the limb meshes. The joints set no anchor
// of their own, so the origin has to be placed where the limb should turn.
Ref<eng::CapsuleCollider> AddCapsule(const Ref<SceneObject>& o, float radius, float length) {
    Ref<eng::CapsuleCollider> c = o->AddComponent<eng::CapsuleCollider>();
    c->SetRadius(radius);
    c->SetHeight(length);
    c->SetCenter({0.0f, -length * 0.5f, 0.0f});
    return c;
}

// Hip: swings about x, a little about z, no twist; driven toward its target rotation.
Ref<eng::SixAxisJoint> Hip(const Ref<SceneObject>& thigh, const Ref<eng::Body>& pelvis) {
    Ref<eng::SixAxisJoint> j = thigh->AddComponent<eng::SixAxisJoint>();
    j->SetConnectedBody(pelvis);
    j->SetLinearMotion(eng::JointMotion::Locked);
    j->SetAngularXMotion(eng::JointMotion::Limited);
    j->SetAngularYMotion(eng::JointMotion::Locked);
    j->SetAngularZMotion(eng::JointMotion::Limited);
    j->SetAngularXLimits(kHipForwardLimit, kHipBackLimit);
    j->SetAngularZLimit(kHipSideLimit);
    j->SetAngularDrive(kHipSpring, kHipDamper);
    return j;
}

// Knee: bends backwards only, held straight by a soft drive that bears the little weight the
// lift leaves; once the lift is gone (death, a torso cut) it buckles and the body drops.
Ref<eng::SixAxisJoint> Knee(const Ref<SceneObject>& shin, const Ref<eng::Body>& thigh) {
    Ref<eng::SixAxisJoint> j = shin->AddComponent<eng::SixAxisJoint>();
    j->SetConnectedBody(thigh);
    j->SetLinearMotion(eng::JointMotion::Locked);
    j->SetAngularXMotion(eng::JointMotion::Limited);
    j->SetAngularYMotion(eng::JointMotion::Locked);
    j->SetAngularZMotion(eng::JointMotion::Locked);
    j->SetAngularXLimits(kKneeStraightLimit, kKneeBentLimit);
    j->SetAngularDrive(kKneeSpring, kKneeDamper);
    return j;
}

// Holds two bodies rigidly together while each keeps its own mass. The torso is fixed to the
// pelvis this way, so the lift applied to the torso carries the pelvis and legs as well.
Ref<eng::SixAxisJoint> Locked(const Ref<SceneObject>& o, const Ref<eng::Body>& to) {
    Ref<eng::SixAxisJoint> j = o->AddComponent<eng::SixAxisJoint>();
    j->SetConnectedBody(to);
    j->SetLinearMotion(eng::JointMotion::Locked);
    j->SetAngularMotion(eng::JointMotion::Locked);
    return j;
}

// Has limits but no drive, so arms and neck swing freely within their range, unlike the hips and
// knees, which are pulled toward a target.
Ref<eng::LimbJoint> Limb(const Ref<SceneObject>& o, const Ref<eng::Body>& to, float swing1,
                         float swing2, float twist) {
    Ref<eng::LimbJoint> j = o->AddComponent<eng::LimbJoint>();
    j->SetConnectedBody(to);
    j->SetSwingLimits(swing1, swing2);
    j->SetTwistLimit(twist);
    return j;
}

struct Leg {
    Ref<SceneObject> thigh;
    Ref<eng::SixAxisJoint> hip;
};

// Both legs come from the same code: side mirrors the hip's x offset and s picks the prefix of the
// mesh names. AddArmour looks up sag_bacak_ust and sol_bacak_ust by path, so those names must stay
// in step with it.
Leg BuildLeg(const Ref<SceneObject>& root, const Ref<eng::Body>& pelvis, bool left,
             const Palette& pal, const Meshes& m) {
    const float side = left ? -1.0f : 1.0f;
    const std::string s = left ? "sol" : "sag";
    Leg leg;
    leg.thigh =
        Child(root, left ? "LeftUpLeg" : "RightUpLeg", {side * kHipX, kHipY, 0.0f}, "VucutRigid");
    AddBody(leg.thigh, kThighMass);
    leg.hip = Hip(leg.thigh, pelvis);
    AddCapsule(leg.thigh, kThighRadius, kThighLength);
    MeshChild(leg.thigh, s + "_bacak_ust", m.thigh, pal.trousers);

    Ref<SceneObject> shin =
        Child(leg.thigh, left ? "LeftLeg" : "RightLeg", {0.0f, -kThighLength, 0.0f}, "VucutRigid");
    AddBody(shin, kShinMass);
    // Takes the thigh's body from its object, so the thigh must already have been given one.
    Knee(shin, leg.thigh->GetComponent<eng::Body>());
    AddCapsule(shin, kShinRadius, kShinLength);
    MeshChild(shin, s + "_bacak_eklem", m.shin, pal.trousers);
    // The foot has no body or joint of its own and moves with the shin. Its centre at -0.46 puts
    // its top at the shin's end, -0.42, and the 0.05 forward shift makes it run from -0.07 behind
    // the ankle to 0.17 in front.
    Ref<SceneObject> foot = MeshChild(shin, left ? "LeftFoot" : "RightFoot", m.foot, pal.shoes,
                                      {0.0f, -kShinLength - kFootSize.y * 0.5f, 0.05f});
    foot->AddComponent<eng::BoxCollider>()->SetSize(kFootSize);
    return leg;
}

// The shoulder already holds the sideways offset, so nothing is mirrored here. It has no body,
// which is why the upper arm is jointed to the torso's body instead. Returns the hand, which Build
// uses on the right side to hold the weapons.
Ref<SceneObject> BuildArm(const Ref<SceneObject>& shoulder, const Ref<eng::Body>& torso, bool left,
                          const Palette& pal, const Meshes& m) {
    const std::string s = left ? "sol" : "sag";
    Ref<SceneObject> arm = Child(shoulder, left ? "LeftArm" : "RightArm", Vec3(0.0f), "VucutRigid");
    Ref<eng::Body> armBody = AddBody(arm, kUpperArmMass);
    Limb(arm, torso, 70.0f, 70.0f, 30.0f);
    AddCapsule(arm, kUpperArmRadius, kUpperArmLength);
    MeshChild(arm, s + "_kol_ust", m.upperArm, pal.shirt);

    Ref<SceneObject> fore = Child(arm, left ? "LeftForeArm" : "RightForeArm",
                                  {0.0f, -kUpperArmLength, 0.0f}, "VucutRigid");
    AddBody(fore, kForeArmMass);
    Limb(fore, armBody, 60.0f, 20.0f, 20.0f);
    AddCapsule(fore, kForeArmRadius, kForeArmLength);
    MeshChild(fore, s + "_kol_alt", m.foreArm, pal.skin);
    // The hand is 0.1 tall, so a centre 0.05 beyond the forearm's end makes the two meet without a
    // gap.
    return MeshChild(fore, left ? "LeftHand" : "RightHand", m.hand, pal.skin,
                     {0.0f, -kForeArmLength - 0.05f, 0.0f});
}

void Build(const Ref<SceneObject>& root, const Palette& pal, const Meshes& m) {
    root->SetName("Dusman");
    root->SetTag("Rakip");
    Ref<eng::Body> pelvis = AddBody(root, kPelvisMass);
    root->AddComponent<eng::BoxCollider>()->SetSize(kPelvisSize);
    // Reaches past the hips, buttocks and belly while the enemy lies: propped on its legs and
    // shoulders, on its back, front or side, its root still touches the roof, as the
    // lying-down rule needs.
    // A box rather than a ball: it rests on a face and keeps its contact from step to step.
    Ref<eng::BoxCollider> yatik = root->AddComponent<eng::BoxCollider>();
    // A cube 0.64 on a side. Compared with the pelvis box it reaches 0.13 further at the sides,
    // 0.22 further up and down and 0.19 further to front and back.
    yatik->SetSize(Vec3(kLyingReach * 2.0f));
    // Starts switched off, so a standing enemy does not collide with this oversized box. The root
    // now has two box colliders, so LyingReach is given this one directly and need not tell them
    // apart by type.
    yatik->SetEnabled(false);
    root->AddComponent<LyingReach>()->reach = yatik;

    const Leg left = BuildLeg(root, pelvis, true, pal, m);
    const Leg right = BuildLeg(root, pelvis, false, pal, m);

    Ref<SceneObject> torso =
        Child(root, "GovdeVeUzuv", {0.0f, kPelvisSize.y * 0.5f, 0.0f}, "VucutRigid");
    Ref<eng::Body> torsoBody = AddBody(torso, kTorsoMass);
    Locked(torso, pelvis);
    Ref<eng::ConstantForce> lift = torso->AddComponent<eng::ConstantForce>();
    // 7.48 * 59.5 is about 445 N, roughly three quarters of the 584 N the body weighs, which
    // leaves about 139 N on the feet. At 9.81 per kg or more the enemy would no longer press on
    // the ground.
    lift->SetForce(eng::kUp * (kLiftPerKg * kTotalMass));
    Ref<eng::BoxCollider> torsoBox = torso->AddComponent<eng::BoxCollider>();
    torsoBox->SetSize(kTorsoSize);
    torsoBox->SetCenter({0.0f, kTorsoSize.y * 0.5f, 0.0f});
    MeshChild(torso, "govde", m.torso, pal.shirt);

    Ref<SceneObject> upper = Child(torso, "UstGovde", {0.0f, 0.35f, 0.0f});
    Ref<SceneObject> leftShoulder = Child(upper, "LeftShoulder", {-kShoulderX, 0.12f, 0.0f});
    // UstGovde sits at 0.35, so the remaining 0.15 puts the neck exactly at the torso's top, 0.5.
    // The shoulders, at 0.35 + 0.12 = 0.47, are just below it.
    Ref<SceneObject> neck = Child(upper, "Neck", {0.0f, kTorsoSize.y - 0.35f, 0.0f});
    Ref<SceneObject> rightShoulder = Child(upper, "RightShoulder", {kShoulderX, 0.12f, 0.0f});

    BuildArm(leftShoulder, torsoBody, true, pal, m);
    Ref<SceneObject> rightHand = BuildArm(rightShoulder, torsoBody, false, pal, m);

    // The neck carries the body and joint for the whole head; Head below it gets a collider and
    // the VucutRigid tag but no body, so it moves rigidly with the neck.
    AddBody(neck, kNeckMass);
    Limb(neck, torsoBody, 15.0f, 15.0f, 15.0f);
    Ref<eng::BoxCollider> neckBox = neck->AddComponent<eng::BoxCollider>();
    neckBox->SetSize({0.1f, 0.1f, 0.1f});
    neckBox->SetCenter({0.0f, 0.05f, 0.0f});
    Dress(neck, m.neck, {pal.skin});
    Ref<SceneObject> head = Child(neck, "Head", {0.0f, 0.1f, 0.0f}, "VucutRigid");
    Ref<eng::SphereCollider> skull = head->AddComponent<eng::SphereCollider>();
    skull->SetRadius(kHeadRadius);
    skull->SetCenter({0.0f, 0.13f, 0.0f});
    MeshChild(head, "kafa", m.head, pal.skin);
    MeshChild(head, "HeadTop", m.hair, pal.hair, {0.0f, 0.22f, 0.0f});

    MeshChild(root, "kalca", m.pelvis, pal.trousers);

    // Two weapons in the right hand; the enemy shows one of them on its first frame.
    Ref<SceneObject> knife = Child(rightHand, "Bicak", Vec3(0.0f));
    // Handle first, then blade, to match slots 0 and 1 of the merged mesh.
    Dress(knife, m.knife, {pal.handle, pal.blade});
    // Both weapons have the same name, so a search by name cannot tell them apart; RagdolKontrol
    // gets each by reference.
    Ref<SceneObject> cleaver = Child(rightHand, "Bicak", Vec3(0.0f));
    Dress(cleaver, m.cleaver, {pal.handle, pal.blade});

    // Ice slow-down: a shell that grows when shown, vapour and falling grains.
    Ref<SceneObject> ice = MeshChild(root, "Buz", m.ice, pal.ice);
    Ref<eng::Animation> grow = ice->AddComponent<eng::Animation>();
    grow->SetClip(m.freeze);
    grow->AddClip(m.freeze);
    ice->SetActive(false);
    Ref<SceneObject> frost = Child(root, "BuzEfekt", Vec3(0.0f));
    Ref<eng::ParticleEffect> vapour = frost->AddComponent<eng::ParticleEffect>();
    // The frost object stays active, unlike the ice shell, so without this the vapour would start
    // as soon as the enemy appears.
    vapour->playOnAwake = false;
    vapour->looping = true;
    // With lifetimes of 0.6 to 1.2 seconds this settles at between 12 and 24 puffs at a time.
    vapour->rateOverTime = 20.0f;
    vapour->shape = eng::ParticleShape::Sphere;
    vapour->radius = 0.4f;
    vapour->speed = {0.1f, 0.4f};
    vapour->size = {0.15f, 0.3f};
    vapour->lifetime = {0.6f, 1.2f};
    vapour->endAlpha = 0.0f;
    vapour->colors = {{0.85f, 0.95f, 1.0f, 0.6f}};
    Ref<eng::ParticleEffect> grains = frost->AddComponent<eng::ParticleEffect>();
    grains->playOnAwake = false;
    grains->looping = true;
    grains->rateOverTime = 30.0f;
    grains->shape = eng::ParticleShape::Sphere;
    grains->radius = 0.5f;
    grains->speed = {0.0f, 0.2f};
    grains->size = {0.03f, 0.06f};
    grains->gravityModifier = 0.3f;
    grains->colors = {{0.9f, 0.97f, 1.0f, 1.0f}};

    // Filled in last, when the objects it refers to exist. The lift is handed over as well, since
    // the body stays up only as long as that force acts.
    Ref<game::RagdolKontrol> rk = root->AddComponent<game::RagdolKontrol>();
    rk->buzObje = ice;
    rk->buzBuhariEfekt = vapour;
    rk->buzTanesiEfetk = grains;
    rk->buzluSure = kIceSeconds;
    rk->UylukSag = right.hip;
    rk->UylukSol = left.hip;
    rk->silah1 = knife;
    rk->silah2 = cleaver;
    rk->cf = lift;
    root->AddComponent<game::LookAtController>()->hiz = kTurnGain;
    // A dead ragdoll left awake costs every step of the level.
    Ref<RagdollRest> rest = root->AddComponent<RagdollRest>();
    for (const char* path : {"GovdeVeUzuv/UstGovde/LeftShoulder/LeftArm/LeftForeArm",
                             "GovdeVeUzuv/UstGovde/RightShoulder/RightArm/RightForeArm"}) {
        // BuildArm returns the hand and not the forearm, so the forearms are found by path. A path
        // that no longer matches is skipped quietly and leaves the list shorter.
        if (Ref<eng::Transform> fore = root->transform()->Find(path)) {
            rest->looseLimbs.push_back(fore->gameObject()->GetComponent<eng::Body>());
        }
    }
}

}  // namespace

// Each call makes its own palette and armour look, while the body meshes are shared between calls.
// The builder captures shared pointers and a copy of the chances, so it does not depend on the
// caller's armour argument staying alive.
eng::Prefab EnemyPrefab(const EnemyArmour& armour) {
    auto palette = std::make_shared<Palette>(MakePalette());
    // The body's meshes never change (a cut copies what it cuts): made once per engine.
    auto meshes = eng::KeptValue<std::shared_ptr<const Meshes>>::Get(
        [] { return std::make_shared<const Meshes>(MakeMeshes()); });
    std::shared_ptr<const ArmourLook> look = MakeArmourLook();
    return eng::Prefab("Dusman", [palette, meshes, look, armour](Ref<SceneObject> root) {
        Build(root, *palette, *meshes);
        // Must follow Build, because the armour is attached to limb meshes that Build creates.
        AddArmour(root, armour, look);
    });
}

}  // namespace content
