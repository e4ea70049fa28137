/*
 * Walks a ragdoll by moving the target rotations of its thigh joints, and takes the enemy through
 * its death. Canlan sets hareket after a delay, and from then on Update runs the gait and the
 * turning. DusmanOlum handles falls, blasts and lying on a building; DusmanOlum2 handles a cut.
 * Both leave the gang, strip the tags and report to the level display, then destroy this component
 * while the ragdoll object stays in the scene.
 */
#include "enemies/RagdolKontrol.hpp"

#include "camera/BakmaKodu.hpp"
#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "core/UzantiMetotlar.hpp"
#include "effects/RenkSoluk.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "enemies/LookAtController.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/ConstantForce.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/time/Time.hpp"

namespace game {

// Shared by all enemies; each Start that finds a main camera writes it again.
eng::Ref<BakmaKodu> RagdolKontrol::BakmaKod;

namespace {

template <class T>
void AcKapa(const eng::Ref<T>& o, bool acik) {
    if (T* x = o.get()) x->SetActive(acik);
}

void Oynat(const eng::Ref<eng::ParticleEffect>& e) {
    if (eng::ParticleEffect* x = e.get()) x->Play();
}

const eng::Quat kAdimHedefi{1.0f, -1.0f, 0.0f, 0.0f};  // w, x: a quarter turn forward, unnormalised

}  // namespace

void RagdolKontrol::Start() {
    cf = GetComponentInChildren<eng::ConstantForce>();
    Sag = true;
    Bakma = GetComponent<LookAtController>();
    eng::Ref<eng::Camera> kamera = eng::Camera::main();
    if (!kamera) eng::Log::Warning("RagdolKontrol on '" + object().name() + "': no main camera");
    if (LookAtController* b = Bakma.get(); b != nullptr && kamera) b->target = kamera->gameObject();
    if (kamera) BakmaKod = kamera->GetComponent<BakmaKodu>();
    // The thighs start apart, the right one at rest and the left a quarter turn the opposite way
    // to kAdimHedefi.
    if (eng::SixAxisJoint* j = UylukSag.get()) j->SetTargetRotation(eng::kIdentity);
    if (eng::SixAxisJoint* j = UylukSol.get())
        j->SetTargetRotation(eng::Quat(1.0f, 1.0f, 0.0f, 0.0f));

    // The weapon shown and the first stepping leg are drawn together.
    if (eng::Random::Shared().Range(0, 2) == 1) {
        Sag = false;
        Sol = true;
        AcKapa(silah2, false);
        AcKapa(silah1, true);
    } else {
        Sag = true;
        Sol = false;
        AcKapa(silah1, false);
        AcKapa(silah2, true);
    }
}

void RagdolKontrol::Update() {
    if (!hareket) return;
    Denge();
    if (LookAtController* b = Bakma.get()) b->BakisGuncelle();
}

// Maps 0..360 to a signed angle, so 315 becomes -45 and 10 stays 10. Without it a raised thigh
// could never fall below the negative UylukAciSinir.
float RagdolKontrol::AciHesapla(float eular) {
    return eular > 180.0f ? eular - 360.0f : eular;
}

// S is the stepping thigh and R the one returning to rest; exactly one of Sag and Sol is set while
// walking.
void RagdolKontrol::Denge() {
    eng::Ref<eng::SixAxisJoint> S;
    eng::Ref<eng::SixAxisJoint> R;
    if (Sag) {
        S = UylukSag;
        R = UylukSol;
    } else if (Sol) {
        S = UylukSol;
        R = UylukSag;
    } else {
        return;
    }
    if (!S || !R) return;
    const float dt = eng::Time::unscaledDeltaTime();

    aci = AciHesapla(S->transform()->localEulerAngles().x);
    // With the default factors, a 0.02 s frame moves S a fifth of the way to its goal, while R
    // gets a factor of 1 and its target is at rest at once.
    S->SetTargetRotation(eng::math::Lerp(S->targetRotation(), kAdimHedefi, dt * HesapKitap));
    R->SetTargetRotation(
        eng::math::Lerp(R->targetRotation(), eng::kIdentity, dt * HesapKitap * GeriDonus));

    // The legs swap only when the step is far enough and the other thigh is nearly back. With the
    // default limit, S at -50 and R at -10 swap; with R at -20 the step goes on.
    if (aci < UylukAciSinir && AciHesapla(R->transform()->localEulerAngles().x) > -16.0f) {
        const bool sagAdimdi = S == UylukSag;
        Sag = !sagAdimdi;
        Sol = sagAdimdi;
    }
}

void RagdolKontrol::Canlan() {
    Invoke([this] { GecikmeliCanlan(); }, eng::Random::Shared().Range(0.0f, 1.0f),
           "GecikmeliCanlan");
}

void RagdolKontrol::GecikmeliCanlan() {
    hareket = true;
}

void RagdolKontrol::KuvvetCarp(float carpan) {
    if (!YasiyorMu) return;
    if (eng::ConstantForce* f = cf.get()) f->SetTorque(eng::kRight * carpan);
}

void RagdolKontrol::YavasHareket() {
    Oynat(buzBuhariEfekt);
    Oynat(buzTanesiEfetk);
    if (eng::SceneObject* buz = buzObje.get()) {
        UzantiMetotlar::ObjeAc(buzObje);
        if (eng::Ref<eng::Animation> a = buz->GetComponent<eng::Animation>()) a->Play();
    }
    // With both factors at zero, Denge still runs but no longer moves the joint targets, so the
    // legs hold their pose until BuzCozul.
    HesapKitap = 0.0f;
    GeriDonus = 0.0f;
    StartSequence(BuzCozul());
}

eng::Sequence RagdolKontrol::BuzCozul() {
    co_await eng::WaitSeconds{buzluSure};
    if (eng::ParticleEffect* e = buzTanesiEfetk.get()) e->Stop();
    HesapKitap = 1.0f;
    GeriDonus = 3.0f;
}

void RagdolKontrol::DusmanOlum(bool bombaMi) {
    if (!YasiyorMu) return;
    if (bombaMi) {
        // A blast victim stays in its gang a moment longer.
        Invoke([this] { CetedenKaldir(); }, 0.9f, "CetedenKaldir");
        // Has to come later than the 0.9 s call above, which still uses this component.
        eng::Destroy(eng::Ref<eng::Component>(this), 1.0f);
    } else {
        CetedenKaldir();
        // Half a second leaves room for the landing sound, due at 0.45 s.
        eng::Destroy(eng::Ref<eng::Component>(this), 0.5f);
    }
    EklemBosalt();
    // The body gives way and meets the roof a moment later.
    Invoke([] { Ses::Cal(ses::kDusme, 0.8f); }, 0.45f, "DusmeSesi");
    // The death trigger, the fall zone and the barrel blast all look for "Rakip", so an untagged
    // body no longer concerns them.
    object().SetTag("Untagged");
    YasiyorMu = false;
    hareket = false;
    CarpistiricilariEtiketsizYap();
    AsamaSay();
}

// The parent link serves as the guard here, and CetedenKaldir cuts it. Unlike DusmanOlum, this
// death starts no fade and no downward pull.
void RagdolKontrol::DusmanOlum2() {
    // Out of its gang it is dead already: a stroke may sever two parts of the same enemy.
    if (!transform()->parent()) return;
    CetedenKaldir();
    CarpistiricilariEtiketsizYap();
    object().SetTag("Untagged");
    AsamaSay();
    hareket = false;
    eng::Destroy(eng::Ref<eng::Component>(this), 0.5f);
    transform()->SetParent(nullptr);
}

void RagdolKontrol::CetedenKaldir() {
    eng::Ref<eng::SceneObject> ben = gameObject();
    // Out of its gang already (a second death, a gang-less test roof): nothing to leave.
    if (eng::Ref<eng::Transform> ust = transform()->parent()) {
        if (eng::Ref<DusmanCetesi> cete = ust->GetComponent<DusmanCetesi>()) {
            // Started on the gang rather than on this enemy, so the wait does not hang on a
            // component about to be destroyed.
            cete->StartSequence(cete->AdamKaldir(ben));
        }
    }
    if (BakmaKodu* bakma = BakmaKod.get()) bakma->StartSequence(bakma->RagdolldanHaber(ben));
    // Must come last, as the gang is found through the parent.
    transform()->SetParent(nullptr);
}

void RagdolKontrol::EklemBosalt() {
    // A second pass would add another RenkSoluk to the object.
    if (bosaldi) return;
    bosaldi = true;
    object().AddComponent<RenkSoluk>();
    if (eng::Ref<eng::ConstantForce> f = GetComponentInChildren<eng::ConstantForce>()) {
        f->SetForce(eng::kUp * -100.0f);
    }
}

void RagdolKontrol::OnCollisionStay(const eng::Collision& collision) {
    const eng::SceneObject* diger = collision.gameObject.get();
    if (diger == nullptr) return;
    // A building contact starts the count; while it is set, contacts with other objects add to it
    // too.
    if (diger->CompareTag("Bina")) {
        yerdeOlum = true;
    } else if (!yerdeOlum) {
        return;
    }
    // Contacts come once per physics step: count the real time that step stands for, so
    // the two seconds hold at any frame rate and in slow motion.
    const float olcek = eng::Time::timeScale();
    // At a time scale of 0.1 with a 0.002 s step, each call still adds 0.02 s. The test avoids a
    // division by zero when time is stopped.
    olumTimer += olcek > 0.0f ? eng::Time::fixedDeltaTime() / olcek : 0.0f;
    if (olumTimer > kYerdeOlumSuresi && YasiyorMu) {
        DusmanOlum(false);
        YasiyorMu = false;
        yerdeOlum = false;
    }
}

void RagdolKontrol::OnCollisionExit(const eng::Collision& collision) {
    const eng::SceneObject* diger = collision.gameObject.get();
    if (yerdeOlum && diger != nullptr && diger->CompareTag("Bina")) {
        // Losing contact starts the count afresh, so a stumble does not add up with later ones.
        yerdeOlum = false;
        olumTimer = 0.0f;
    }
}

// The parts of the ragdoll carry tags of their own, so clearing the root's alone would leave limbs
// marked as an enemy.
void RagdolKontrol::CarpistiricilariEtiketsizYap() {
    for (const eng::Ref<eng::Collider>& c : GetComponentsInChildren<eng::Collider>()) {
        c->object().SetTag("Untagged");
    }
}

void RagdolKontrol::AsamaSay() {
    if (LevelGosterge* lg = LevelGosterge::lg.get()) lg->AsamaYenile();
}

}  // namespace game
