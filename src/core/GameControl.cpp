/*
 * Holds the scene-wide game state and the effects other code triggers on it. Awake publishes this
 * object and its materials through statics, so code reading those has to run after it. Start then
 * prepares the player and camera, and the remaining methods mark cut points, show praise or miss
 * words and switch on power-ups. Missing scene references in words and power-ups are logged and
 * skipped, whereas a failed player set-up restarts.
 */
#include "core/GameControl.hpp"

#include <exception>
#include <string>

#include "camera/BakmaKodu.hpp"
#include "core/UzantiMetotlar.hpp"
#include "cutting/Kesilme.hpp"
#include "cutting/MeshKontrol.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "levels/FinishBina.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/ui/Text.hpp"
#include "sword/KatanaHareket.hpp"
#include "ui/SilahSistem.hpp"
#include "ui/UIKontrol.hpp"

namespace game {

// The clock's epoch rather than its minimum: "now minus the last advert" must not overflow.
std::chrono::system_clock::time_point GameControl::reklamZamani{};
// Static shared pointers outlive the scene object: they keep the last materials alive until the
// next Awake replaces them.
std::shared_ptr<eng::Material> GameControl::oluMaterialS;
std::shared_ptr<eng::Material> GameControl::oluMaterial2;
eng::Ref<GameControl> GameControl::gc;
eng::Ref<eng::Transform> GameControl::rehine;

namespace {

// A power-up step whose target is missing from the scene is skipped; the others still apply.
template <class F>
void GucAdimi(const char* ad, F&& adim) {
    try {
        adim();
    } catch (const eng::MissingReference& e) {
        eng::Log::Warning(std::string("GameControl: ") + ad + " skipped: " + e.what());
    }
}

}  // namespace

void GameControl::Awake() {
    gc = this;
    oluMaterialS = oluMaterial;
    oluMaterial2 = oluMateriali2;
}

void GameControl::Start() {
    // The flag is static and would otherwise carry a single-throw power-up over into the next
    // scene.
    Kesilme::tekAtma = false;
    try {
        eng::Ref<eng::Camera> kamera = oyuncu->GetComponentInChildren<eng::Camera>(true);
        // Matching the fog to the camera's background lets distant geometry fade into the backdrop
        // without a visible edge.
        eng::RenderSettings::Current().fogColor = kamera->backgroundColor;
        eng::Ref<eng::Transform> t = oyuncu->transform();
        t->SetRotation(eng::math::Euler(-10.0f, 0.0f, 0.0f));
        // Moves 2 up and 5 back along the world axes, so the 10 degree tilt set just before does
        // not bend the path.
        t->Translate(eng::kUp * 2.0f - eng::kForward * 5.0f, eng::Space::World);
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("GameControl: player set-up failed, restarting: ") +
                          e.what());
        UIKontrol::YenidenBaslat();
    }
}

// Puts a cut plane on t and reports it through p, which is set last so that a throw on the way
// leaves the caller's flag untouched.
void GameControl::PlaneUret(eng::Ref<eng::Transform> t, bool& p) {
    eng::Ref<eng::SceneObject> panel =
        eng::Instantiate(kesimPlaneSablon, t->position(), eng::math::Euler(90.0f, 0.0f, 0.0f));
    // Scaled before it is parented, so 0.2 is not multiplied by the scale of t.
    panel->transform()->SetLocalScale(eng::Vec3(0.2f));
    panel->SetTag("KesimPaneli");
    panel->transform()->SetParent(t, true);
    p = true;
}

// Handles no missing reference itself; both callers run it inside their try block.
bool GameControl::KelimeOynuyor() const {
    eng::Ref<eng::Animation> anim = bonusTextObje->GetComponent<eng::Animation>();
    return anim->IsPlaying();
}

void GameControl::KelimeGoster(const std::string& kelime, eng::Color renk) {
    eng::Ref<eng::Text> yazi = bonusTextObje->GetComponent<eng::Text>();
    yazi->text = kelime;
    yazi->color = renk;
    bonusTextObje->GetComponent<eng::Animation>()->Play();
}

// A word requested while another is still playing is dropped, not queued.
void GameControl::RewardWordCagir() {
    try {
        if (KelimeOynuyor()) return;
        if (bonusTextList.empty()) {
            eng::Log::Warning("GameControl: no praise words set");
            return;
        }
        const std::string kelime = UzantiMetotlar::RastgeleElemanSec(bonusTextList);
        const float ton = eng::Random::Shared().Range(0.0f, 1.0f);
        // Full saturation and value with a random hue give a vivid colour: 0 is red, about 0.33
        // green and about 0.67 blue.
        KelimeGoster(kelime, eng::HSVToRGB(ton, 1.0f, 1.0f));
    } catch (const eng::MissingReference& e) {
        eng::Log::Warning(std::string("GameControl: no bonus word: ") + e.what());
    }
}

void GameControl::FailWordCagir() {
    try {
        if (KelimeOynuyor()) return;
        const float parlaklik = eng::Random::Shared().Range(0.25f, 0.75f);
        // Zero saturation makes the hue irrelevant and gives a grey; 0.5 becomes (0.5, 0.5, 0.5),
        // and the range stays clear of black and white.
        KelimeGoster(kIskaKelime, eng::HSVToRGB(0.0f, 0.0f, parlaklik));
    } catch (const eng::MissingReference& e) {
        eng::Log::Warning(std::string("GameControl: no miss word: ") + e.what());
    }
}

// The visual and the trigger are separate steps, so a missing shield model does not cost the
// player the protection.
void GameControl::Kalkan() {
    GucAdimi("shield",
             [] { eng::Camera::main()->GetComponent<BakmaKodu>()->kalkan->SetActive(true); });
    GucAdimi("shield trigger", [] {
        CamOlumTrig::ct->kalkanVar = true;
        eng::Ref<eng::BoxCollider> kutu = CamOlumTrig::ct->GetComponent<eng::BoxCollider>();
        // Multiplies the current size on each axis, so calls compound: a side of 1 becomes 4, and
        // 16 after a second call.
        kutu->SetSize(kutu->size() * 4.0f);
    });
}

void GameControl::TekAtma() {
    // Set outside the guarded step, so the power-up works even when its glow cannot be shown.
    Kesilme::tekAtma = true;
    GucAdimi("single-throw glow", [this] { silahSistem->SilahTekAtmaEfektiniAc(); });
}

void GameControl::CokluKesim() {
    GucAdimi("multi-cut", [this] { meshKontrol->cokluKesim = true; });
    GucAdimi("multi-cut glow", [this] { silahSistem->SilahCokluKesimEfektiniAc(); });
    // A plain static write that needs no scene object, hence no guard; it applies even if both
    // steps above were skipped.
    KatanaHareket::cizimMesafe = 50.0f;
}

void GameControl::EkstraPara() {
    GucAdimi("chest", [] { FinishBina::fb->SandikBonus(); });
}

}  // namespace game
