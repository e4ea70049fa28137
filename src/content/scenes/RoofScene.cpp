#include "content/scenes/RoofScene.hpp"

#include <memory>

#include "camera/CamJump.hpp"
#include "camera/CamJumpKontrol.hpp"
#include "camera/KameraHareket.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "content/palette/DeadMaterials.hpp"
#include "content/scenes/RagdollTestScene.hpp"
#include "content/scenes/SceneCommon.hpp"
#include "content/scenes/StageStarter.hpp"
#include "core/GameControl.hpp"
#include "cutting/MeshKontrol.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UIKontrol.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;

// Where the game controller's start-up puts the player relative to where it found it.
const Vec3 kOyuncuKaymasi{0.0f, 2.0f, -5.0f};
constexpr float kOyuncuEgimi = -10.0f;

}  // namespace

std::vector<Vec3> DefaultRoofEnemyFeet() {
    return {Vec3(-1.4f, 0.0f, 5.0f), Vec3(1.5f, 0.0f, 6.5f), Vec3(0.0f, 0.0f, 8.5f)};
}

RoofScene BuildRoofScene(const RoofSceneOptions& options) {
    RoofScene s;
    EnsureDeadMaterials();
    s.roof = BuildTestRoof(Vec3(0.0f), Vec3(24.0f, 1.0f, 40.0f));

    // The camera stop carries the gang, as a stage stop does.
    s.durak = SceneObject::Create("Durak");
    s.durak->transform()->SetPosition(RoofScene::kDurak);

    const Vec3 bakis = eng::math::Normalized(Vec3(0.0f, -0.22f, 1.0f));
    s.rig = BuildCameraRig(RoofScene::kDurak, bakis);
    // The game controller lifts the player back and tilts it at start-up: start it where that
    // lands the camera on the stop, looking where it should.
    s.rig.oyuncu->transform()->SetPosition(RoofScene::kDurak - kOyuncuKaymasi);
    s.rig.kamera->transform()->SetLocalRotation(eng::math::Euler(-kOyuncuEgimi, 0.0f, 0.0f) *
                                                eng::math::LookRotation(bakis, eng::kUp));
    // One stop and nowhere to travel: the camera stands at it, the roof's starter sets the
    // gang off, and the stage camera does not glide in (it still slows time when asked).
    s.rig.camJump->ikincilPos = s.durak->transform();
    s.rig.kontrol->SetEnabled(false);
    s.rig.kameraHareket->SetEnabled(false);
    s.rig.kameraHareket->yeniMekan = false;  // already in place: the hand-held blade may cut

    const eng::Prefab prefab = EnemyPrefab();
    const std::vector<Vec3> feet =
        options.enemyFeet.empty() ? DefaultRoofEnemyFeet() : options.enemyFeet;
    s.cete = s.durak->AddComponent<game::DusmanCetesi>();
    for (const Vec3& f : feet) {
        Ref<SceneObject> dusman = eng::Instantiate(prefab, f + Vec3(0.0f, kEnemyPelvisHeight, 0.0f),
                                                   eng::math::Euler(0.0f, 180.0f, 0.0f));
        s.enemies.push_back(dusman);
        s.cete->dusmanlar->push_back(dusman);
    }

    s.bonusText = BonusWordObject();
    s.gc = SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
    s.gc->oyuncu = s.rig.oyuncu;
    s.gc->meshKontrol = s.rig.meshKontrol;
    s.gc->silahSistem = s.rig.silahSistem;
    s.gc->bonusTextObje = s.bonusText;
    s.gc->bonusTextList = {"Harika!", "Super!", "Muhtesem!", "Kusursuz!"};
    s.gc->jellyDusmanKlip = JellyClip("JoleDusman");
    s.gc->jellyBlokKlip = JellyClip("JoleBlok");
    s.gc->oluMaterial = game::GameControl::oluMaterialS;
    s.gc->oluMateriali2 = game::GameControl::oluMaterial2;

    s.starter = SceneObject::Create("Sahne")->AddComponent<StageStarter>();
    s.starter->cete = s.cete;
    s.starter->gecikme = options.wakeDelay;

    // A level is running and the camera stands at its stop.
    game::UIKontrol::basladi = true;
    return s;
}

}  // namespace content
