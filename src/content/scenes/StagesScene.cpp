/*
 * Builds the whole five-roof level in one call and hands back references to what it made. Scenery
 * and the fall zone come first, then GameControl, the stops, the camera rig, the gangs with their
 * barrel, and StageFlow last. The stop index ties them together: it picks the object in stops, its
 * place in the camera's camPosList, the object that carries a gang and the entries given to
 * StageFlow. A change in the order of the stops therefore needs the same change in
 * StagesScene::Stop.
 */
#include "content/scenes/StagesScene.hpp"

#include "camera/CamJumpKontrol.hpp"
#include "camera/KameraHareket.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "content/palette/DeadMaterials.hpp"
#include "content/props/BarrelPrefab.hpp"
#include "content/scenes/SceneCommon.hpp"
#include "content/scenes/StageBuildings.hpp"
#include "content/scenes/StageFlow.hpp"
#include "core/GameControl.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "enemies/DusmeKontrol.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Transform.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;

constexpr float kStopHeight = 2.4f;  // camera above the roof at a stop

struct Roof {
    const char* name;
    Vec3 top;
    Vec2 footprint;
    BuildingLook look;
};

BuildingLook Look(eng::Color wall, eng::Color roof) {
    BuildingLook l;
    l.wall = wall;
    l.roof = roof;
    return l;
}

Ref<SceneObject> Stop(const char* name, Vec3 at) {
    Ref<SceneObject> s = SceneObject::Create(name);
    s->transform()->SetPosition(at);
    return s;
}

}  // namespace

StagesScene BuildStagesScene(const StagesSceneOptions& options) {
    StagesScene s;
    // Done ahead of the enemy prefabs and of the copies of GameControl's static materials made
    // near the end.
    EnsureDeadMaterials();

    // The stops, gangs and barrel below repeat these roof heights by hand: Bina B's 2.0 is the
    // first gang's roofY, and Bina E's 1.5 gives the last stop 1.5 + 2.4 = 3.9.
    const Roof roofs[] = {
        {"Bina A",
         {0.0f, 0.0f, -2.0f},
         {14.0f, 20.0f},
         Look({0.86f, 0.76f, 0.62f, 1.0f}, {0.6f, 0.6f, 0.64f, 1.0f})},
        {"Bina B",
         {0.0f, 2.0f, 22.0f},
         {13.0f, 16.0f},
         Look({0.5f, 0.7f, 0.72f, 1.0f}, {0.56f, 0.58f, 0.6f, 1.0f})},
        {"Bina C",
         {0.0f, 1.0f, 45.0f},
         {14.0f, 18.0f},
         Look({0.78f, 0.45f, 0.36f, 1.0f}, {0.58f, 0.56f, 0.55f, 1.0f})},
        {"Bina D",
         {2.0f, 3.0f, 68.0f},
         {13.0f, 16.0f},
         Look({0.62f, 0.64f, 0.8f, 1.0f}, {0.6f, 0.6f, 0.66f, 1.0f})},
        {"Bina E",
         {0.0f, 1.5f, 89.0f},
         {14.0f, 14.0f},
         Look({0.93f, 0.88f, 0.72f, 1.0f}, {0.64f, 0.62f, 0.6f, 1.0f})},
    };
    for (const Roof& r : roofs)
        BuildBuilding(r.name, r.top, r.footprint, r.look);
    BuildCityBackdrop(-20.0f, 120.0f);
    BuildJumpPad({0.0f, 0.0f, 5.0f});
    BuildFinishArch({0.0f, 1.5f, 95.0f});

    // Anything knocked off a roof dies on the way down.
    s.fallZone = SceneObject::Create("Dusme Bolgesi");
    s.fallZone->transform()->SetPosition({0.0f, -8.0f, 45.0f});
    Ref<eng::BoxCollider> zone = s.fallZone->AddComponent<eng::BoxCollider>();
    // Centred on z 45 and 160 long, the box runs from z -35 to 125, past both ends of the row of
    // roofs, and its top at -6 is below the lowest roof at 0.
    zone->SetSize({80.0f, 4.0f, 160.0f});
    zone->SetTrigger(true);
    s.fallZone->AddComponent<game::DusmeKontrol>();

    // The controller first, so its start-up placement of the player comes before the stage
    // controller puts the camera on the first stop.
    s.bonusText = BonusWordObject();
    s.gc = SceneObject::Create("GameControl")->AddComponent<game::GameControl>();

    // Same order as StagesScene::Stop, because the enum values index this vector. kBehind, at z
    // 38.4 against kGang2's 39, is the one entry that steps back along the level.
    s.stops = {
        Stop("Durak Baslangic", {0.0f, kStopHeight, -8.0f}),
        Stop("Durak Ped", {0.0f, kStopHeight, 5.0f}),
        Stop("Durak Cete 1", {0.0f, 6.0f, 17.0f}),
        Stop("Durak Cete 2", {0.0f, 5.0f, 39.0f}),
        Stop("Durak Gecilen", {0.0f, 1.0f + kStopHeight, 38.4f}),
        Stop("Durak Cete 3", {2.0f, 7.0f, 63.0f}),
        Stop("Durak Son", {0.0f, 1.5f + kStopHeight, 84.5f}),
    };
    s.stops[StagesScene::kJumpPad]->SetTag("Ziplangac");

    const Vec3 start = s.stops[StagesScene::kStart]->transform()->position();
    s.rig = BuildCameraRig(start, eng::math::Normalized(Vec3(0.0f, -0.25f, 1.0f)));
    for (const Ref<SceneObject>& stop : s.stops)
        s.rig.kontrol->camPosList->push_back(stop->transform());
    s.rig.kontrol->yukseklik = kStopHeight;
    s.rig.camera->backgroundColor = eng::Color(0.56f, 0.76f, 0.96f, 1.0f);
    eng::RenderSettings::Current().fog = true;
    eng::RenderSettings::Current().fogStartDistance = 35.0f;
    eng::RenderSettings::Current().fogEndDistance = 140.0f;
    game::KameraHareket& kh = *s.rig.kameraHareket;
    kh.yakinKonumArti = Vec3(0.0f, 1.3f, -3.5f);
    kh.timeScale = 0.3f;
    kh.bakisHizi = 2.5f;

    // Gangs: feet on the roofs, ahead of their stops.
    struct Gang {
        int stop;
        float roofY;
        std::vector<Vec3> feet;
        EnemyArmour armour;
    };
    const Gang gangs[] = {
        {StagesScene::kGang1,
         2.0f,
         {{-1.8f, 0.0f, 23.0f}, {1.7f, 0.0f, 24.0f}, {0.0f, 0.0f, 26.5f}},
         {}},
        {StagesScene::kGang2,
         1.0f,
         {{-2.2f, 0.0f, 45.5f}, {2.4f, 0.0f, 46.0f}, {-0.6f, 0.0f, 48.5f}, {1.4f, 0.0f, 50.0f}},
         {60, 0, 0, 0}},
        {StagesScene::kGang3,
         3.0f,
         {{0.0f, 0.0f, 69.0f}, {4.0f, 0.0f, 69.5f}, {2.0f, 0.0f, 72.0f}},
         {70, 60, 50, 50}},
    };
    // A half turn about y makes the enemies face back along the level, towards the arriving
    // camera.
    const eng::Quat facing = eng::math::Euler(0.0f, 180.0f, 0.0f);
    for (const Gang& g : gangs) {
        // One prefab per gang, as the armour is given when the prefab is built.
        const eng::Prefab prefab = EnemyPrefab(g.armour);
        Ref<game::DusmanCetesi> cete =
            s.stops[static_cast<std::size_t>(g.stop)]->AddComponent<game::DusmanCetesi>();
        for (const Vec3& f : g.feet) {
            // The prefab is placed by its pelvis, so that height is added to the roof's to bring
            // the feet down onto it. f.y is not read.
            Ref<SceneObject> e =
                eng::Instantiate(prefab, Vec3(f.x, g.roofY + kEnemyPelvisHeight, f.z), facing);
            cete->dusmanlar->push_back(e);
            s.enemies.push_back(e);
        }
        s.gangs.push_back(cete);
    }
    s.barrel = eng::Instantiate(BarrelPrefab(), Vec3(0.6f, 1.0f, 45.8f), eng::kIdentity);
    // Index 1 is the gang at kGang2, since gangs was filled in the order of the array above; the
    // barrel's y of 1.0 is that roof's height.
    s.gangs[1]->varil = s.barrel;

    // GameControl was created before the rig, so its links to the rig's parts can be filled in
    // only here.
    game::GameControl& gc = *s.gc;
    gc.oyuncu = s.rig.oyuncu;
    gc.meshKontrol = s.rig.meshKontrol;
    gc.silahSistem = s.rig.silahSistem;
    gc.bonusTextObje = s.bonusText;
    gc.bonusTextList = {"Great!", "Super!", "Awesome!", "Perfect!"};
    gc.jellyDusmanKlip = JellyClip("JoleDusman");
    gc.jellyBlokKlip = JellyClip("JoleBlok");
    gc.oluMaterial = game::GameControl::oluMaterialS;
    gc.oluMateriali2 = game::GameControl::oluMaterial2;

    // These are stop indices, the same three that received a DusmanCetesi above.
    s.flow = StageFlow::Add(s.rig.kontrol, s.gc,
                            {StagesScene::kGang1, StagesScene::kGang2, StagesScene::kGang3});
    s.flow->waitForTap = options.waitForTap;
    s.flow->autoContinue = options.autoContinue;
    return s;
}

}  // namespace content
