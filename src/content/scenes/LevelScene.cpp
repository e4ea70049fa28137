#include "content/scenes/LevelScene.hpp"

#include <memory>

#include "camera/CamJumpKontrol.hpp"
#include "content/levels/HostagePrefab.hpp"
#include "content/levels/LevelBuilderSetup.hpp"
#include "content/levels/LevelData.hpp"
#include "content/palette/DeadMaterials.hpp"
#include "content/scenes/LevelFlow.hpp"
#include "content/scenes/DebugView.hpp"
#include "content/scenes/LevelHud.hpp"
#include "core/GameControl.hpp"
#include "levels/BolumUretim.hpp"
#include "levels/CevreOlustur.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/data/DataError.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSettings.hpp"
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

// The game controller tilts the player rig up by this much at start-up; the camera is
// pitched down to make up for it, so it looks ahead and a little down.
constexpr float kOyuncuEgimi = -10.0f;
constexpr float kBakisEgimi = 14.0f;

const eng::Color kSky{0.98f, 0.74f, 0.58f, 1.0f};  // dusk haze

Ref<SceneObject> BonusWord() {
    Ref<eng::Canvas> canvas = eng::Canvas::Create("BonusArayuz");
    Ref<eng::RectTransform> rt = eng::RectTransform::Create("bonusText", canvas->transform());
    rt->SetAnchors(eng::Vec2(0.5f, 0.7f), eng::Vec2(0.5f, 0.7f));
    rt->SetSizeDelta(eng::Vec2(1200.0f, 260.0f));
    Ref<SceneObject> obje = rt->gameObject();
    Ref<eng::Text> yazi = obje->AddComponent<eng::Text>();
    yazi->fontSize = 160.0f;
    yazi->alignment = eng::TextAnchor::MiddleCenter;
    Ref<eng::Animation> anim = obje->AddComponent<eng::Animation>();
    auto klip = eng::AnimationClip::Create("YaziCik");
    klip->SetCurve("", "localScale.x", eng::AnimationCurve::EaseInOut(0.0f, 0.3f, 0.35f, 1.0f));
    klip->SetCurve("", "localScale.y", eng::AnimationCurve::EaseInOut(0.0f, 0.3f, 0.35f, 1.0f));
    anim->playAutomatically = false;
    anim->AddClip(klip);
    anim->SetClip(klip);
    return obje;
}

std::shared_ptr<eng::AnimationClip> Jelly(const char* ad) {
    auto klip = eng::AnimationClip::Create(ad);
    const eng::AnimationCurve yatay{{0.0f, 1.0f}, {0.1f, 1.12f}, {0.2f, 0.94f}, {0.3f, 1.0f}};
    const eng::AnimationCurve dikey{{0.0f, 1.0f}, {0.1f, 0.9f}, {0.2f, 1.05f}, {0.3f, 1.0f}};
    klip->SetCurve("", "localScale.x", yatay);
    klip->SetCurve("", "localScale.y", dikey);
    klip->SetCurve("", "localScale.z", yatay);
    return klip;
}

}  // namespace

LevelScene BuildLevelScene() {
    LevelScene s;
    // Everything the level needs comes from the data: read and check it before making anything.
    LevelSetupData data;
    try {
        data = LoadLevelData();
    } catch (const eng::DataError& e) {
        s.error = e.what();
        eng::Log::Error(std::string("level scene not built: ") + e.what());
        return s;
    }
    EnsureDeadMaterials();
    auto palette = std::make_shared<LevelPalette>();

    eng::RenderSettings& look = eng::RenderSettings::Current();
    look.fog = true;
    look.fogStartDistance = 70.0f;
    look.fogEndDistance = 320.0f;

    // The game controller first: it registers itself before anything asks for it and places
    // the player before the stage controller puts the camera on stop 0.
    s.gc = SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
    s.gc->bonusTextObje = BonusWord();
    s.gc->bonusTextList = {"Great!", "Super!", "Awesome!", "Perfect!"};
    s.gc->jellyDusmanKlip = Jelly("JoleDusman");
    s.gc->jellyBlokKlip = Jelly("JoleBlok");
    s.gc->oluMaterial = game::GameControl::oluMaterialS;
    s.gc->oluMateriali2 = game::GameControl::oluMaterial2;
    s.gc->rehineRenkSetleri = HostageColourSets();

    LevelHud hud = BuildLevelHud();
    s.ui = hud.ui;
    s.lg = hud.lg;

    Ref<SceneObject> bolum = SceneObject::Create("Bolum");
    s.bolum = bolum->AddComponent<game::BolumUretim>();
    SetUpLevelBuilder(*s.bolum, data, palette);

    const Vec3 ileri = eng::math::Normalized(
        Vec3(0.0f, -std::tan(glm::radians(kBakisEgimi)), 1.0f));
    s.rig = BuildCameraRig(Vec3(0.0f, 8.0f, 0.0f), ileri);
    s.rig.camera->backgroundColor = kSky;
    s.rig.camera->farClipPlane = 700.0f;
    s.rig.kamera->transform()->SetLocalRotation(eng::math::Euler(-kOyuncuEgimi, 0.0f, 0.0f) *
                                                eng::math::LookRotation(ileri, eng::kUp));
    s.rig.kontrol->bolum = bolum;
    s.rig.kontrol->yukseklik = data.cameraHeight;
    s.gc->oyuncu = s.rig.oyuncu;
    s.gc->meshKontrol = s.rig.meshKontrol;

    Ref<SceneObject> cevre = SceneObject::Create("Cevre");
    SetUpSkyline(*cevre->AddComponent<game::CevreOlustur>(), data, palette);

    s.flow = SceneObject::Create("LevelFlow")->AddComponent<LevelFlow>();
    s.flow->kontrol = s.rig.kontrol;
    s.flow->prompt = hud.prompt;
    game::UIKontrol::basladi = false;
    eng::SceneObject::Create("DebugView")->AddComponent<DebugView>();
    s.built = true;
    return s;
}

}  // namespace content
