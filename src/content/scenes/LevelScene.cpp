#include "content/scenes/LevelScene.hpp"

#include <memory>

#include "camera/CamJumpKontrol.hpp"
#include "content/levels/HostagePrefab.hpp"
#include "content/levels/LevelBuilderSetup.hpp"
#include "content/levels/LevelData.hpp"
#include "content/levels/LevelDataCache.hpp"
#include "content/palette/DeadMaterials.hpp"
#include "content/scenes/SceneCommon.hpp"
#include "content/screens/Screens.hpp"
#include "content/services/Services.hpp"
#include "core/GameControl.hpp"
#include "levels/BolumUretim.hpp"
#include "levels/CevreOlustur.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/data/DataError.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/scene/Transform.hpp"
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

}  // namespace

LevelScene BuildLevelScene() {
    LevelScene s;
    // Everything the level needs comes from the data: read and check it before making anything
    // (once per engine; the builders below copy what they keep).
    const LevelSetupData* loaded = nullptr;
    try {
        loaded = &LevelDataCache::Get();
    } catch (const eng::DataError& e) {
        s.error = e.what();
        eng::Log::Error(std::string("level scene not built: ") + e.what());
        return s;
    }
    const LevelSetupData& data = *loaded;
    EnsureDeadMaterials();
    auto palette = std::make_shared<LevelPalette>();

    eng::RenderSettings& look = eng::RenderSettings::Current();
    look.fog = true;
    look.fogStartDistance = 70.0f;
    look.fogEndDistance = 320.0f;

    // The game controller first: it registers itself before anything asks for it and places
    // the player before the stage controller puts the camera on stop 0.
    s.gc = SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
    s.gc->bonusTextObje = BonusWordObject();
    s.gc->bonusTextList = PraiseWords();
    s.gc->jellyDusmanKlip = JellyClip("JoleDusman");
    s.gc->jellyBlokKlip = JellyClip("JoleBlok");
    s.gc->oluMaterial = game::GameControl::oluMaterialS;
    s.gc->oluMateriali2 = game::GameControl::oluMaterial2;
    s.gc->rehineRenkSetleri = HostageColourSets();

    // The progress bar first, so the screens point it at their level bar.
    s.lg = SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
    AddServices(s.gc);
    const Screens screens = BuildScreens();
    s.ui = screens.ui;

    Ref<SceneObject> bolum = SceneObject::Create("Bolum");
    s.bolum = bolum->AddComponent<game::BolumUretim>();
    SetUpLevelBuilder(*s.bolum, data, palette);

    const Vec3 ileri =
        eng::math::Normalized(Vec3(0.0f, -std::tan(glm::radians(kBakisEgimi)), 1.0f));
    s.rig = BuildCameraRig(Vec3(0.0f, 8.0f, 0.0f), ileri);
    s.rig.camera->backgroundColor = kSky;
    s.rig.camera->farClipPlane = 700.0f;
    s.rig.kamera->transform()->SetLocalRotation(eng::math::Euler(-kOyuncuEgimi, 0.0f, 0.0f) *
                                                eng::math::LookRotation(ileri, eng::kUp));
    s.rig.kontrol->bolum = bolum;
    s.rig.kontrol->yukseklik = data.cameraHeight;
    s.gc->oyuncu = s.rig.oyuncu;
    s.gc->meshKontrol = s.rig.meshKontrol;
    s.gc->silahSistem = s.rig.silahSistem;

    Ref<SceneObject> cevre = SceneObject::Create("Cevre");
    SetUpSkyline(*cevre->AddComponent<game::CevreOlustur>(), data, palette);

    game::UIKontrol::basladi = false;
    s.built = true;
    return s;
}

}  // namespace content
