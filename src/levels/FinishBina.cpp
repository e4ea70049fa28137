/*
 * Runs the end of a level once the player enters the trigger. OnTriggerEnter finds the camera's
 * stage controller and keeps its object in kamera_, which the later steps use to aim the view and
 * report the last stop. Without a chest Finish runs at once; with one, SandikSirasi plays the
 * payout first and calls Finish at its end. Finish then starts the confetti, the hostage release
 * and the shutdown of the hand-held sword. Hostage seats are handed out separately through the
 * static SoketAl.
 */
#include "levels/FinishBina.hpp"

#include "camera/BakmaKodu.hpp"
#include "camera/CamJumpKontrol.hpp"
#include "core/GameControl.hpp"
#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "core/UzantiMetotlar.hpp"
#include "levels/Rehine.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "sword/KatanaHareket.hpp"
#include "sword/KilicKontrol.hpp"
#include "ui/UIKontrol.hpp"

namespace game {

eng::Ref<FinishBina> FinishBina::fb;

namespace {

// A null klip plays the component's default clip; a missing object or animation is skipped
// silently.
void KlipOynat(eng::SceneObject* obje, const char* klip) {
    if (!obje) return;
    eng::Ref<eng::Animation> anim = obje->GetComponent<eng::Animation>();
    if (!anim) return;
    if (klip) {
        anim->Play(klip);
    } else {
        anim->Play();
    }
}

}  // namespace

void FinishBina::Start() {
    fb = this;
    finisheGirildi = false;
}

void FinishBina::SandikBonus() {
    sandikVar = true;
    UzantiMetotlar::ObjeAc(sandik);
}

void FinishBina::OnTriggerEnter(eng::Ref<eng::Collider> other) {
    eng::SceneObject* obje = other ? other->gameObject().get() : nullptr;
    // The player may touch the trigger more than once, and finisheGirildi lets only the first
    // entry count, so the chest cannot pay twice.
    if (!obje || !obje->CompareTag("Player") || finisheGirildi) return;
    // The controller may sit above or below the collider's object, so parents are searched first
    // and then children.
    eng::Ref<CamJumpKontrol> kontrol = obje->GetComponentInParent<CamJumpKontrol>();
    if (!kontrol) kontrol = obje->GetComponentInChildren<CamJumpKontrol>();
    if (kontrol) {
        kontrol->sonPosaGecildi = true;
        // Must be set before HedefAyarla and Finish run: with kamera_ empty the view is not turned
        // and the controller is not told that the last stop is passed.
        kamera_ = kontrol->gameObject();
    } else {
        eng::Log::Warning("FinishBina: the player object has no stage controller above it");
    }
    if (sandikVar) {
        HedefAyarla(sandik);
        KlipOynat(sandik.get(), nullptr);
        if (eng::ParticleEffect* g = gunesEfekt.get()) g->Play();
        StartSequence(DurdurmaSirasi());
        StartSequence(SandikSirasi());
    } else {
        StartSequence(DurdurmaSirasi());
        Finish();
    }
    finisheGirildi = true;
}

// Movement goes on for one second after the entry, with or without a chest, before it is stopped.
eng::Sequence FinishBina::DurdurmaSirasi() {
    co_await eng::WaitSeconds{1.0f};
    if (KatanaHareket* kt = KatanaHareket::kt.get()) kt->hareket = false;
}

eng::Sequence FinishBina::SandikSirasi() {
    UIKontrol* ui = UIKontrol::ui.get();
    if (ui) {
        UzantiMetotlar::ObjeAc(ui->paraObje);
        KlipOynat(ui->paraObje.get(), nullptr);
        UzantiMetotlar::ObjeAc(ui->moneyChestText);
    }
    co_await eng::WaitSeconds{1.0f};
    if (eng::ParticleEffect* p = paraFiskirmaEfekt.get()) p->Play();
    if (ui) {
        ui->SandikParaYazdirAnim(kSandikParasi);
        Ses::ArayuzCal(ses::kSandik);
    } else {
        eng::Log::Warning("FinishBina: chest coins not counted: no screen controller");
    }
    if (eng::ParticleEffect* g = gunesEfekt.get()) g->Stop();
    // One second has already passed, so the chest stays open for sandikAcmaSuresi in total: at the
    // default 2.5 this waits another 1.5. A value under 1 would make the wait negative.
    co_await eng::WaitSeconds{sandikAcmaSuresi - 1.0f};
    KlipOynat(sandik.get(), "KuculerekYokOlma");
    if (ui) {
        KlipOynat(ui->moneyChestText.get(), "KuculerekYokOlma");
        KlipOynat(ui->paraObje.get(), "KuculerekYokOlma");
    }
    if (eng::ParticleEffect* p = paraFiskirmaEfekt.get()) p->Stop();
    // The win steps wait for the whole chest scene, so the camera turns to finishModeli only now.
    Finish();
}

void FinishBina::Finish() {
    if (eng::SceneObject* k = kamera_.get()) {
        if (eng::Ref<CamJumpKontrol> kontrol = k->GetComponent<CamJumpKontrol>()) {
            kontrol->SonPosaGecildiVoid(false);
        }
    }
    HedefAyarla(finishModeli);
    if (eng::SceneObject* k = konfeti.get()) {
        for (int i = 0; i < 2; ++i) {
            eng::Ref<eng::Transform> cocuk = k->transform()->GetChild(i);
            if (!cocuk) continue;
            for (const eng::Ref<eng::ParticleEffect>& e :
                 cocuk->gameObject()->GetComponents<eng::ParticleEffect>()) {
                e->Play();
            }
        }
    }
    RehineSalici();
    // The hand-held sword, where the scene has one, rides on the main camera's first child.
    if (eng::Ref<eng::Camera> kamera = eng::Camera::main()) {
        if (eng::Ref<eng::Transform> ilk = kamera->transform()->GetChild(0)) {
            if (eng::Ref<KilicKontrol> kilic = ilk->gameObject()->GetComponent<KilicKontrol>()) {
                kilic->SetEnabled(false);
            }
        }
    }
}

void FinishBina::RehineSalici() {
    // RehineSalici is public as well as called from Finish; the flag keeps a second call from
    // starting another release sequence.
    if (rehinelerSerbest) return;
    rehinelerSerbest = true;
    StartSequence(SerbestBirakma(1.0f));
}

// Hostages start running one by one, aralik seconds apart and the first without delay. The wait
// also follows an empty entry. Since the size is checked after each wait, a hostage added within
// that time after the last one is still released.
eng::Sequence FinishBina::SerbestBirakma(float aralik) {
    // The list is read again at each step: it may still grow.
    for (std::size_t i = 0;; ++i) {
        GameControl* gc = GameControl::gc.get();
        if (!gc || i >= gc->rehineler.size()) break;
        if (eng::Transform* t = gc->rehineler[i].get()) {
            if (eng::Ref<Rehine> r = t->gameObject()->GetComponent<Rehine>()) r->KosmaBasla();
        }
        co_await eng::WaitSeconds{aralik};
    }
}

eng::Ref<eng::Transform> FinishBina::SoketAl() {
    FinishBina* f = fb.get();
    if (!f || f->salSoketList.empty()) {
        eng::Log::Warning("FinishBina: no free seat for a hostage");
        return {};
    }
    // The seat is removed from the list as it is given out, so two hostages never receive the same
    // entry; seats go in list order.
    eng::Ref<eng::Transform> soket = f->salSoketList.front();
    f->salSoketList.erase(f->salSoketList.begin());
    return soket;
}

void FinishBina::HedefAyarla(eng::Ref<eng::SceneObject> hedef) {
    eng::SceneObject* k = kamera_.get();
    if (!k) return;
    if (eng::Ref<BakmaKodu> bakma = k->GetComponent<BakmaKodu>()) bakma->m_Target = hedef;
}

}  // namespace game
