/*
 * Watches for an enemy inside the box and either spends the shield or ends the run. A loss records
 * the velocities of the stage's bodies in tumRigidler, brakes them in Update for 0.2 s, then
 * freezes them. Two ways lead on from there, and both first give the bodies their recorded
 * velocities back: VideoluRespawn resumes play and kills the stop's enemies, while NoThanksOlmus
 * switches the camera's movers off and lets the camera drop and roll. YerindeTut runs in both
 * update loops, so the box is in place for physics as well as for the frame.
 */
#include "enemies/CamOlumTrig.hpp"

#include <string>

#include "camera/BakmaKodu.hpp"
#include "camera/CamJump.hpp"
#include "camera/CamJumpKontrol.hpp"
#include "camera/KameraHareket.hpp"
#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "levels/FinishBina.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "sword/KatanaHareket.hpp"
#include "sword/KilicKontrol.hpp"
#include "ui/UIKontrol.hpp"

namespace game {

// Null until Start has run, so users must check it.
eng::Ref<CamOlumTrig> CamOlumTrig::ct;

namespace {

void Atla(const std::string& adim, const std::string& neden) {
    eng::Log::Warning("CamOlumTrig: " + adim + " skipped: " + neden);
}

}  // namespace

eng::Quat CamOlumTrig::DuzYon(const eng::Transform& k) {
    eng::Vec3 ileri = k.forward();
    ileri.y = 0.0f;
    // Looking straight down, forward.y is -1 and the up vector points along the heading, so it is
    // used as it is. Looking straight up, the up vector points backwards and the sign turns it
    // round.
    if (glm::length(ileri) < 1e-4f) ileri = k.up() * -glm::sign(k.forward().y);
    ileri.y = 0.0f;
    if (glm::length(ileri) < 1e-4f) return eng::kIdentity;
    return eng::math::LookRotation(ileri, eng::kUp);
}

void CamOlumTrig::Start() {
    if (eng::Ref<eng::BoxCollider> kutu = GetComponent<eng::BoxCollider>()) {
        // Kept so the box can return to this size once the shield is spent.
        defaultColliderSize = kutu->size();
    }
    eng::Transform& t = *transform();
    if (eng::Ref<eng::Transform> ebeveyn = t.parent()) {
        kamera = ebeveyn->gameObject();
        // Undoing the heading makes the offset independent of where the camera faces at the start.
        // If it faces world +x and the box is one unit ahead, world (1, 0, 0) is stored as (0, 0,
        // 1), and YerindeTut turns it back by the current heading.
        dinlenmeKonumu = glm::inverse(DuzYon(*ebeveyn)) * (t.position() - ebeveyn->position());
    }
    timer = 0.0f;
    ct = eng::Ref<CamOlumTrig>(this);
}

void CamOlumTrig::YerindeTut() {
    eng::Transform& t = *transform();
    // The box stays aligned with the world however the camera turns.
    t.SetRotation(eng::kIdentity);
    // While the dash has left it behind it stays put in the world; back on the camera it
    // returns to the place the scene gave it.
    const eng::SceneObject* k = kamera.get();
    if (k == nullptr || !(t.parent() == k->transform())) return;
    const eng::Transform& kt = *k->transform();
    t.SetPosition(kt.position() + DuzYon(kt) * dinlenmeKonumu);
}

void CamOlumTrig::FixedUpdate() {
    YerindeTut();
}

void CamOlumTrig::Update() {
    YerindeTut();
    if (!dusmanYavasla) return;
    // A 0.02 s frame takes away a fifth of the velocity. The clamp matters on frames longer than
    // 0.1 s, where a factor above 1 would throw the bodies backwards.
    const float f = eng::math::Clamp01(eng::Time::deltaTime() * 10.0f);
    for (const Rigidler& kayit : tumRigidler) {
        if (eng::Body* govde = kayit.rigid.get()) {
            govde->SetVelocity(eng::math::Lerp(govde->velocity(), eng::Vec3(0.0f), f));
        }
    }
}

// Called for as long as the overlap lasts, so an enemy still inside after the shield has gone ends
// the run on a later call. The flag oldu keeps the loss from being handled twice.
void CamOlumTrig::OnTriggerStay(eng::Ref<eng::Collider> other) {
    if (!other || !other->CompareTag("Rakip")) return;
    // Inside the finish building the level is won (or being won over the chest): an enemy
    // left behind on a roof that walks in now neither breaks the shield nor loses the level.
    if (const FinishBina* finish = FinishBina::fb.get(); finish && finish->finisheGirildi) return;
    if (kalkanVar) {
        KalkanFirlat(other->transform()->position());
        if (eng::Ref<eng::BoxCollider> kutu = GetComponent<eng::BoxCollider>()) {
            kutu->SetSize(defaultColliderSize);
        }
        kalkanVar = false;
        return;
    }
    if (oldu) return;
    Ses::Cal(ses::kDusmanUlasti);
    eng::Time::SetTimeScale(1.0f);
    // The physics step follows the time scale, so it has to be set again after the scale goes back
    // to 1, giving 0.02 s.
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
    if (KameraHareket* kh = KameraHareket::kh.get()) kh->OyunNormalHiz();
    // The velocities must be read here, before Update starts braking the bodies.
    RigidleriTopla();
    oldu = true;
    if (UIKontrol* ui = UIKontrol::ui.get()) ui->LoseDuzeni();
    UIKontrol::basladi = false;
    KiliciAyarla(false);
    // Remembered because this enemy may not be a child of the current stop, where VideoluRespawn
    // looks for the others.
    carpanAdam = other->gameObject();
}

void CamOlumTrig::KiliciAyarla(bool acik) {
    // The hand-held sword sits on the main camera's first child; a rig may carry none.
    eng::Ref<eng::Camera> kamera = eng::Camera::main();
    eng::Ref<eng::Transform> ilk =
        kamera ? kamera->transform()->GetChild(0) : eng::Ref<eng::Transform>{};
    if (!ilk) return;
    if (eng::Ref<KilicKontrol> kilic = ilk->GetComponent<KilicKontrol>()) kilic->SetEnabled(acik);
}

void CamOlumTrig::KalkanFirlat(eng::Vec3 dusman) {
    BakmaKodu* bakma = BakmaKodu::bakma.get();
    eng::SceneObject* kalkan = bakma != nullptr ? bakma->kalkan.get() : nullptr;
    if (kalkan == nullptr) {
        Atla("shield throw", "no shield on the aim");
        return;
    }
    eng::Transform& t = *kalkan->transform();
    // Detached first, so the shield flies through the world instead of being carried along by the
    // camera.
    t.SetParent(nullptr);
    if (eng::Ref<eng::Transform> model = t.GetChild(0)) {
        model->gameObject()->AddComponent<eng::BoxCollider>();
    } else {
        Atla("shield collider", "the shield has no child");
    }
    eng::Ref<eng::Body> govde = kalkan->AddComponent<eng::Body>();
    govde->SetMass(100.0f);
    // Only the direction comes from the enemy's position; the speed is 20 whether it stands near
    // or far.
    govde->SetVelocity(eng::math::Normalized(dusman - t.position()) * 20.0f);
    if (eng::ParticleEffect* efekt = kalkanVurmaEfekt.get()) efekt->Play();
    Ses::Cal(ses::kKalkan);
}

void CamOlumTrig::RigidleriTopla() {
    const CamJump* jump = CamJump::ct.get();
    const eng::Transform* durak = jump != nullptr ? jump->ikincilPos.get() : nullptr;
    if (durak != nullptr) {
        for (eng::Transform* cocuk : durak->children()) {
            for (const eng::Ref<eng::Body>& govde :
                 cocuk->object().GetComponentsInChildren<eng::Body>()) {
                tumRigidler.push_back(Rigidler{govde, govde->velocity()});
            }
        }
    } else {
        Atla("recording the stage's bodies", "the camera has no current stop");
    }
    // The sequence waits before it clears dusmanYavasla, so the flag set just below holds for the
    // whole braking time.
    StartSequence(YavaslamaDurdur());
    dusmanYavasla = true;
}

// At 0.02 s a frame, ten frames of braking leave 0.8^10, about a tenth of the speed. Making the
// bodies kinematic then stops what is left and keeps gravity from moving them.
eng::Sequence CamOlumTrig::YavaslamaDurdur() {
    co_await eng::WaitSeconds{0.2f};
    dusmanYavasla = false;
    for (const Rigidler& kayit : tumRigidler) {
        if (eng::Body* govde = kayit.rigid.get()) govde->SetKinematic(true);
    }
}

// Each body becomes dynamic before it gets its velocity, since a kinematic one is not moved by
// physics. Bodies destroyed in the meantime give a null pointer and are passed over.
void CamOlumTrig::DusmanlarCanlan() {
    for (const Rigidler& kayit : tumRigidler) {
        if (eng::Body* govde = kayit.rigid.get()) {
            govde->SetKinematic(false);
            govde->SetVelocity(kayit.hiz);
        }
    }
}

// The bodies are released before the enemies are killed, because a dying ragdoll collapses under a
// force that a kinematic body would ignore.
void CamOlumTrig::VideoluRespawn() {
    DusmanlarCanlan();
    oldu = false;
    UIKontrol::basladi = true;
    KiliciAyarla(true);
    const CamJump* jump = CamJump::ct.get();
    if (eng::Transform* durak = jump != nullptr ? jump->ikincilPos.get() : nullptr) {
        // Backwards: each death takes its enemy out of the stop.
        const std::vector<eng::Transform*> cocuklar = durak->children();
        // The loop walks its own copy of the child list, as DusmanOlum unparents the enemy during
        // the call.
        for (auto it = cocuklar.rbegin(); it != cocuklar.rend(); ++it) {
            if (eng::Ref<RagdolKontrol> rk = (*it)->object().GetComponent<RagdolKontrol>()) {
                rk->DusmanOlum(false);
            }
        }
    } else {
        Atla("the stage's enemies on continue", "the camera has no current stop");
    }
    if (eng::SceneObject* adam = carpanAdam.get()) {
        // If this enemy was also in the stop it is dead by now, and the YasiyorMu test in
        // DusmanOlum makes the second call do nothing.
        if (eng::Ref<RagdolKontrol> rk = adam->GetComponent<RagdolKontrol>()) rk->DusmanOlum(false);
    }
    if (UIKontrol* ui = UIKontrol::ui.get()) ui->yenidenDogdu = true;
}

void CamOlumTrig::NoThanksOlmus() {
    DusmanlarCanlan();
    if (eng::SceneObject* k = kamera.get()) {
        if (eng::Ref<BakmaKodu> b = k->GetComponent<BakmaKodu>()) b->SetEnabled(false);
        if (eng::Ref<CamJump> j = k->GetComponent<CamJump>()) j->SetEnabled(false);
        if (eng::Ref<CamJumpKontrol> c = k->GetComponent<CamJumpKontrol>()) c->SetEnabled(false);
        // The stage camera's glide and turn would pull the falling camera back up.
        if (eng::Ref<KameraHareket> h = k->GetComponent<KameraHareket>()) h->SetEnabled(false);
    } else {
        Atla("stopping the camera", "the trigger has no camera");
    }
    if (eng::Ref<KatanaHareket> katana = eng::FindObjectOfType<KatanaHareket>()) {
        katana->SetEnabled(false);
    }
    UIKontrol::basladi = false;
    StartSequence(Olmus());
}

eng::Sequence CamOlumTrig::Olmus() {
    for (;;) {
        const float dt = eng::Time::deltaTime();
        eng::Transform* k = kamera ? kamera->transform().get() : nullptr;
        if (timer < 0.5f) {
            if (k != nullptr)
                k->Translate(eng::Vec3(0.0f, -1.0f, 0.0f) * dt * 5.0f, eng::Space::Self);
            timer += dt;
        } else if (timer < 3.0f) {
            timer += dt;
            // YerindeTut keeps this trigger aligned with the world, so its forward is the plain
            // forward axis. Applied in the camera's own space, that makes a roll about the line of
            // sight.
            if (k != nullptr) k->Rotate(transform()->forward() * dt * 30.0f, eng::Space::Self);
        } else {
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

}  // namespace game
