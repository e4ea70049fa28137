#include "content/bot/AutoplayBot.hpp"

#include <algorithm>
#include <cmath>

#include "camera/BakmaKodu.hpp"
#include "camera/CamJumpKontrol.hpp"
#include "camera/KameraTakip.hpp"
#include "content/bot/BotInput.hpp"
#include "content/scenes/LevelFlow.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "enemies/VarilBomba.hpp"
#include "levels/FinishBina.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/app/Application.hpp"
#include "platform/device/Screen.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"
#include "sword/KatanaHareket.hpp"
#include "sword/KilicKontrol.hpp"
#include "ui/UIKontrol.hpp"

namespace content {
namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec2;
using eng::Vec3;

bool Yasiyor(const Ref<SceneObject>& dusman) {
    SceneObject* o = dusman.get();
    if (o == nullptr || !o->CompareTag("Rakip")) return false;
    Ref<game::RagdolKontrol> rk = o->GetComponent<game::RagdolKontrol>();
    return rk && rk->YasiyorMu;
}

// A bone still attached to this enemy (severed parts leave the hierarchy).
eng::Transform* Kemik(SceneObject& dusman, const char* ad) {
    std::vector<eng::Transform*> yigin{dusman.transform().get()};
    while (!yigin.empty()) {
        eng::Transform* t = yigin.back();
        yigin.pop_back();
        if (t == nullptr) continue;
        // An armoured part is aimed at too: the stroke breaks the armour first.
        const SceneObject& o = t->object();
        if (o.name() == ad && (o.CompareTag("VucutRigid") || o.CompareTag("Zirh"))) return t;
        for (eng::Transform* c : t->children())
            yigin.push_back(c);
    }
    return nullptr;
}

}  // namespace

void AutoplayBot::Start() {
    // Each level its own choices, the same ones for the same seed.
    random_.Seed(options.seed * 1000003ULL + static_cast<std::uint64_t>(game::UIKontrol::Level()));
    duvarBaslangic_ = std::chrono::steady_clock::now();
    ilkKare_ = eng::Time::frameCount();
    oyunBaslangic_ = eng::Time::time();
    kesimBaslangic_ = game::KesmeAlgoritmalari::kesmeIslemiAdedi;
    bekle_ = options.pause;
}

void AutoplayBot::OlumleriSay() {
    for (const Ref<game::RagdolKontrol>& rk : eng::FindObjectsOfType<game::RagdolKontrol>()) {
        Ref<SceneObject> o = rk->gameObject();
        if (!Yasiyor(o)) continue;
        if (std::find(gorulen_.begin(), gorulen_.end(), o) == gorulen_.end()) {
            gorulen_.push_back(o);
            sayildi_.push_back(false);
        }
    }
    for (std::size_t i = 0; i < gorulen_.size(); ++i) {
        if (!sayildi_[i] && !Yasiyor(gorulen_[i])) {
            sayildi_[i] = true;
            ++olen_;
        }
    }
}

AutoplayStats AutoplayBot::Stats() const {
    AutoplayStats s;
    s.frames = eng::Time::frameCount() - ilkKare_;
    s.sim_seconds = eng::Time::time() - oyunBaslangic_;
    s.wall_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - duvarBaslangic_).count();
    s.enemies_killed = olen_;
    s.cuts = game::KesmeAlgoritmalari::kesmeIslemiAdedi - kesimBaslangic_;
    s.swipes = swipes_;
    // A level of stops is won at its last stop; a single roof when its gang is down.
    bool sonDurak = true;
    if (Ref<game::CamJumpKontrol> k = eng::FindObjectOfType<game::CamJumpKontrol>();
        k && k->enabled() && k->durakSayisi() > 1) {
        s.stop = k->ulasilanDurak;
        s.stops = k->durakSayisi();
        sonDurak = k->ulasilanDurak >= k->durakSayisi() - 1;
    }
    if (game::LevelGosterge* lg = game::LevelGosterge::lg.get()) s.level = lg->mevcutLevel;
    // In the level scene the level is won once the win shows at the finish.
    if (game::FinishBina* fb = game::FinishBina::fb.get()) {
        if (fb->rehinelerSerbest) s.state = "won";
        if (game::CamOlumTrig* olum = game::CamOlumTrig::ct.get(); olum && olum->oldu) {
            s.state = "lost";
        }
        return s;
    }
    if (game::CamOlumTrig* olum = game::CamOlumTrig::ct.get(); olum != nullptr && olum->oldu) {
        s.state = "lost";
    } else if (s.stops > 1 ? sonDurak
                           : !gorulen_.empty() && olen_ == static_cast<int>(gorulen_.size())) {
        s.state = "won";
    }
    return s;
}

bool AutoplayBot::AtisBitti() const {
    if (!BotInput::Get().script().Idle()) return false;
    game::KatanaHareket* kt = game::KatanaHareket::kt.get();
    if (kt == nullptr) return true;  // nothing can be in flight
    if (kt->hareket && !kt->yeniHareketIzin) return false;
    SceneObject* kama = kt->plane.get();
    return kama == nullptr || !kama->activeSelf();
}

// In front of the camera: a player cannot swipe at what is behind them.
static bool Gorunur(const eng::Camera& kamera, Vec3 p) {
    return kamera.WorldToScreenPoint(p).z > 0.0f;
}

std::vector<Ref<SceneObject>> AutoplayBot::Adaylar() const {
    Ref<eng::Camera> kamera = eng::Camera::main();
    if (!kamera) return {};
    std::vector<Ref<SceneObject>> adaylar;
    auto ekle = [&](const Ref<SceneObject>& o) {
        if (Yasiyor(o) && Gorunur(*kamera, o->transform()->position()) &&
            std::find(adaylar.begin(), adaylar.end(), o) == adaylar.end()) {
            adaylar.push_back(o);
        }
    };
    // The gang of this stage only, even while its blast victims still lie in its list: a stroke
    // at the next roof's enemies would dash the camera off its stop.
    const game::BakmaKodu* bakma = game::BakmaKodu::bakma.get();
    if (bakma && bakma->targetList && !bakma->targetList->empty()) {
        for (const Ref<SceneObject>& o : *bakma->targetList)
            ekle(o);
    } else {
        for (const Ref<game::RagdolKontrol>& rk : eng::FindObjectsOfType<game::RagdolKontrol>())
            ekle(rk->gameObject());
    }
    const Vec3 c = kamera->transform()->position();
    std::stable_sort(adaylar.begin(), adaylar.end(), [&](const auto& a, const auto& b) {
        return glm::length(a->transform()->position() - c) <
               glm::length(b->transform()->position() - c);
    });
    return adaylar;
}

Ref<SceneObject> AutoplayBot::EnYakinDusman() const {
    const std::vector<Ref<SceneObject>> adaylar = Adaylar();
    return adaylar.empty() ? nullptr : adaylar.front();
}

Ref<SceneObject> AutoplayBot::Hedef() const {
    // The aim turns to the gang's nearest enemy first; the stroke goes where the camera looks.
    const std::vector<Ref<SceneObject>> adaylar = Adaylar();
    if (adaylar.empty()) return nullptr;
    if (game::BakmaKodu* bakma = game::BakmaKodu::bakma.get()) {
        const Ref<SceneObject> t = bakma->m_Target;
        if (std::find(adaylar.begin(), adaylar.end(), t) != adaylar.end()) return t;
    }
    return adaylar.front();
}

Ref<SceneObject> AutoplayBot::Siradaki(int sira) const {
    const std::vector<Ref<SceneObject>> adaylar = Adaylar();
    if (adaylar.empty()) return nullptr;
    return adaylar[static_cast<std::size_t>(sira) % adaylar.size()];
}

AutoplayBot::Parca AutoplayBot::Parcasi(SceneObject& dusman) const {
    // A cut neck or torso kills, a cut limb only maims, and a stroke at armour only breaks it:
    // the bare one of the two first, else the helmet, so that the next stroke kills.
    const eng::Transform* kafa = Kemik(dusman, "Head");
    if (kafa != nullptr && !kafa->object().CompareTag("Zirh")) return Parca::Kafa;
    const eng::Transform* govde = Kemik(dusman, "GovdeVeUzuv");
    if (govde != nullptr && !govde->object().CompareTag("Zirh")) return Parca::Govde;
    return Parca::Kafa;
}

bool AutoplayBot::KapiAcik() const {
    // The hand-held sword swings whenever the finger drags.
    if (eng::FindObjectOfType<game::KilicKontrol>()) return true;
    const game::KatanaHareket* kt = game::KatanaHareket::kt.get();
    if (kt == nullptr) return true;
    // The katana's own gate: arrived at the stop, no throw in flight.
    return kt->Ziplandi() && (!kt->hareket || kt->yeniHareketIzin);
}

Ref<SceneObject> AutoplayBot::Varil() const {
    Ref<eng::Camera> kamera = eng::Camera::main();
    if (!kamera) return nullptr;
    for (const Ref<game::VarilBomba>& v : eng::FindObjectsOfType<game::VarilBomba>()) {
        if (v->patladi || !v->gameObject()->activeInHierarchy()) continue;
        if (std::find(denenenVariller_.begin(), denenenVariller_.end(), v->gameObject()) !=
            denenenVariller_.end()) {
            continue;
        }
        const Vec3 p = v->transform()->position();
        if (!Gorunur(*kamera, p)) continue;
        int yakin = 0;
        for (const Ref<game::RagdolKontrol>& rk : eng::FindObjectsOfType<game::RagdolKontrol>()) {
            if (Yasiyor(rk->gameObject()) &&
                glm::length(rk->transform()->position() - p) < v->etkiCapi * 0.8f) {
                ++yakin;
            }
        }
        // One enemy is as quick to cut directly; a barrel pays off with two or more around it.
        if (yakin >= 2) return v->gameObject();
    }
    return nullptr;
}

bool AutoplayBot::OnerilenCizgi(Vec2& a, Vec2& b) {
    // Only when the katana would take it: a stroke while the camera travels is thrown away.
    if (!KapiAcik() || !AtisBitti()) return false;
    Ref<SceneObject> hedef = EnYakinDusman();
    return hedef && Cizgi(*hedef, Parca::Govde, a, b);
}

bool AutoplayBot::Cizgi(SceneObject& dusman, Parca parca, Vec2& a, Vec2& b) {
    Ref<eng::Camera> kamera = eng::Camera::main();
    if (!kamera) return false;
    Vec3 merkez{0.0f};
    Vec2 yon{1.0f, 0.0f};
    if (parca == Parca::Kafa) {
        eng::Transform* kafa = Kemik(dusman, "Head");
        if (kafa == nullptr) return false;
        merkez = kafa->TransformPoint(Vec3(0.0f, 0.06f, 0.0f));  // below the skull's middle
    } else if (parca == Parca::Govde) {
        eng::Transform* govde = Kemik(dusman, "GovdeVeUzuv");
        if (govde == nullptr) return false;
        merkez = govde->TransformPoint(Vec3(0.0f, 0.3f, 0.0f));
    } else {
        static const char* kUzuvlar[] = {"LeftArm", "RightArm", "LeftUpLeg", "RightUpLeg"};
        const int ilk = random_.Range(0, 4);
        eng::Transform* uzuv = nullptr;
        for (int i = 0; i < 4 && uzuv == nullptr; ++i)
            uzuv = Kemik(dusman, kUzuvlar[(ilk + i) % 4]);
        if (uzuv == nullptr || uzuv->childCount() < 2) return false;
        // Across the bone, halfway to its next joint.
        const Vec3 bas = uzuv->position();
        const Vec3 son = uzuv->GetChild(1)->position();
        merkez = (bas + son) * 0.5f;
        const Vec3 s0 = kamera->WorldToScreenPoint(bas);
        const Vec3 s1 = kamera->WorldToScreenPoint(son);
        const Vec2 boy = eng::Vec2(s1) - eng::Vec2(s0);
        if (glm::length(boy) > 1.0f) yon = glm::normalize(Vec2(-boy.y, boy.x));
    }
    const Vec3 ekran = kamera->WorldToScreenPoint(merkez);
    if (ekran.z <= 0.0f) return false;
    const Vec2 m(ekran.x, ekran.y);
    if (m.x < 0.0f || m.y < 0.0f || m.x > static_cast<float>(eng::Screen::width()) ||
        m.y > static_cast<float>(eng::Screen::height())) {
        return false;
    }
    // A little tilt, so strokes differ from throw to throw.
    const float egim = glm::radians(random_.Range(-8.0f, 8.0f));
    const Vec2 d(yon.x * std::cos(egim) - yon.y * std::sin(egim),
                 yon.x * std::sin(egim) + yon.y * std::cos(egim));
    const float yari = options.swipePixels * 0.5f;
    a = m - d * yari;
    b = m + d * yari;
    return true;
}

bool AutoplayBot::VarilCizgisi(SceneObject& varil, Vec2& a, Vec2& b) {
    Ref<eng::Camera> kamera = eng::Camera::main();
    if (!kamera) return false;
    const Vec3 e = kamera->WorldToScreenPoint(varil.transform()->position());
    if (e.z <= 0.0f) return false;
    const Vec2 m(e.x, e.y);
    const float yari = options.swipePixels * 0.5f;
    a = m - Vec2(yari, 0.0f);
    b = m + Vec2(yari, 0.0f);
    return true;
}

void AutoplayBot::Kaydir(Vec2 a, Vec2 b) {
    eng::ScriptedInput& s = BotInput::Get().script();
    s.PressAt(a);
    s.NextFrame();
    // The hand-held sword follows the finger: a slower drag sweeps it through the target.
    const bool elKilici = static_cast<bool>(eng::FindObjectOfType<game::KilicKontrol>());
    const int n = std::max(1, elKilici ? std::max(options.heldFrames, 12) : options.heldFrames);
    for (int i = 1; i <= n; ++i) {
        s.MoveTo(eng::math::Lerp(Vec3(a, 0.0f), Vec3(b, 0.0f), static_cast<float>(i) / n));
        s.NextFrame();
    }
    s.ReleaseAt(b);
    s.NextFrame();
    ++swipes_;
}

bool AutoplayBot::AraAkis(const AutoplayStats& s) {
    LevelFlow* flow = eng::FindObjectOfType<LevelFlow>().get();
    if (flow == nullptr) return false;
    if (flow->durum() == LevelFlow::Durum::Oynaniyor && s.state == "playing") return false;
    // Waiting, won or lost: a tap anywhere goes on, as a player's would. The pause lets the
    // result show first.
    bekle_ -= eng::Time::unscaledDeltaTime();
    if (bekle_ > (s.state == "playing" ? 0.0f : -1.0f)) return true;
    bekle_ = options.pause;
    const Vec2 orta(eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f);
    BotInput::Get().script().PressAt(orta);
    BotInput::Get().script().NextFrame();
    BotInput::Get().script().ReleaseAt(orta);
    BotInput::Get().script().NextFrame();
    return true;
}

void AutoplayBot::Update() {
    OlumleriSay();
    if (bitti_ || options.passive) return;
    const bool bosta = BotInput::Get().script().Idle();
    if (bosta && EkranlariOyna()) return;
    const AutoplayStats s = Stats();
    const bool seviyeSahnesi = static_cast<bool>(game::LevelGosterge::lg);
    if (!seviyeSahnesi &&
        (s.state != "playing" || (options.maxSwipes >= 0 && swipes_ >= options.maxSwipes))) {
        if (bosta && AtisBitti()) {
            bitti_ = true;
            if (options.quitWhenDone) eng::Application::Quit();
        }
        return;
    }
    if (!bosta) return;
    if (!EkranVar() && AraAkis(s)) return;
    if (s.state != "playing" || !game::UIKontrol::basladi || !AtisBitti() || !KapiAcik()) {
        bekle_ = options.pause;
        return;
    }
    if (options.maxSwipes >= 0 && swipes_ >= options.maxSwipes) return;
    bekle_ -= eng::Time::unscaledDeltaTime();
    if (bekle_ > 0.0f) return;

    Vec2 a, b;
    bool cizildi = false;
    // A barrel gets one stroke: a throw that does not set it off is not worth repeating.
    if (Ref<SceneObject> varil = Varil()) {
        denenenVariller_.push_back(varil);
        cizildi = VarilCizgisi(*varil, a, b);
    }
    if (!cizildi) {
        // Strokes that cut nothing (the throw blocked on the way): try the other enemies in turn.
        if (game::KesmeAlgoritmalari::kesmeIslemiAdedi != sonKesim_) {
            sonKesim_ = game::KesmeAlgoritmalari::kesmeIslemiAdedi;
            bosAtis_ = 0;
        }
        Ref<SceneObject> hedef = bosAtis_ >= 3 ? Siradaki(bosAtis_ / 3) : Hedef();
        if (!hedef) return;
        ++bosAtis_;
        cizildi = Cizgi(*hedef, Parcasi(*hedef), a, b) || Cizgi(*hedef, Parca::Govde, a, b);
    }
    if (!cizildi) return;
    Kaydir(a, b);
    bekle_ = options.pause;
}

}  // namespace content
