#include "enemies/RagdolKontrol.hpp"

#include <exception>

#include "camera/BakmaKodu.hpp"
#include "core/UzantiMetotlar.hpp"
#include "effects/RenkSoluk.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "enemies/LookAtController.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/anim/Animation.hpp"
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

eng::Ref<BakmaKodu> RagdolKontrol::BakmaKod;

namespace {

// A missing piece of the set-up costs only its own step.
template <class F>
void Korumali(F&& adim) {
    try {
        adim();
    } catch (const std::exception&) {
    }
}

const eng::Quat kAdimHedefi{1.0f, -1.0f, 0.0f, 0.0f};  // w, x: a quarter turn forward, unnormalised

}  // namespace

void RagdolKontrol::Start() {
    cf = GetComponentInChildren<eng::ConstantForce>();
    Sag = true;
    Korumali([&] {
        Bakma = GetComponent<LookAtController>();
        Bakma->target = eng::Camera::main()->gameObject();
    });
    Korumali([&] { BakmaKod = eng::Camera::main()->GetComponent<BakmaKodu>(); });
    Korumali([&] { UylukSag->SetTargetRotation(eng::kIdentity); });
    Korumali([&] { UylukSol->SetTargetRotation(eng::Quat(1.0f, 1.0f, 0.0f, 0.0f)); });

    // The weapon shown and the first stepping leg are drawn together.
    if (eng::Random::Shared().Range(0, 2) == 1) {
        Sag = false;
        Sol = true;
        Korumali([&] { silah2->SetActive(false); });
        Korumali([&] { silah1->SetActive(true); });
    } else {
        Sag = true;
        Sol = false;
        Korumali([&] { silah1->SetActive(false); });
        Korumali([&] { silah2->SetActive(true); });
    }
}

void RagdolKontrol::Update() {
    if (!hareket) return;
    Denge();
    Korumali([&] { Bakma->BakisGuncelle(); });
}

float RagdolKontrol::AciHesapla(float eular) {
    return eular > 180.0f ? eular - 360.0f : eular;
}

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
    S->SetTargetRotation(eng::math::Lerp(S->targetRotation(), kAdimHedefi, dt * HesapKitap));
    R->SetTargetRotation(
        eng::math::Lerp(R->targetRotation(), eng::kIdentity, dt * HesapKitap * GeriDonus));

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
    Korumali([&] { cf->SetTorque(eng::kRight * carpan); });
}

void RagdolKontrol::YavasHareket() {
    Korumali([&] { buzBuhariEfekt->Play(); });
    Korumali([&] { buzTanesiEfetk->Play(); });
    Korumali([&] {
        UzantiMetotlar::ObjeAc(buzObje);
        buzObje->GetComponent<eng::Animation>()->Play();
    });
    HesapKitap = 0.0f;
    GeriDonus = 0.0f;
    StartSequence(BuzCozul());
}

eng::Sequence RagdolKontrol::BuzCozul() {
    co_await eng::WaitSeconds{buzluSure};
    Korumali([&] { buzTanesiEfetk->Stop(); });
    HesapKitap = 1.0f;
    GeriDonus = 3.0f;
}

void RagdolKontrol::DusmanOlum(bool bombaMi) {
    if (!YasiyorMu) return;
    if (bombaMi) {
        // A blast victim stays in its gang a moment longer.
        Invoke([this] { CetedenKaldir(); }, 0.9f, "CetedenKaldir");
        eng::Destroy(eng::Ref<eng::Component>(this), 1.0f);
    } else {
        CetedenKaldir();
        eng::Destroy(eng::Ref<eng::Component>(this), 0.5f);
    }
    EklemBosalt();
    object().SetTag("Untagged");
    YasiyorMu = false;
    hareket = false;
    CarpistiricilariEtiketsizYap();
    AsamaSay();
}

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
    Korumali([&] {
        eng::Ref<DusmanCetesi> cete = transform()->parent()->GetComponent<DusmanCetesi>();
        cete->StartSequence(cete->AdamKaldir(ben));
    });
    Korumali([&] { BakmaKod->StartSequence(BakmaKod->RagdolldanHaber(ben)); });
    transform()->SetParent(nullptr);
}

void RagdolKontrol::EklemBosalt() {
    if (bosaldi) return;
    bosaldi = true;
    object().AddComponent<RenkSoluk>();
    Korumali([&] { GetComponentInChildren<eng::ConstantForce>()->SetForce(eng::kUp * -100.0f); });
}

void RagdolKontrol::OnCollisionStay(const eng::Collision& collision) {
    Korumali([&] {
        if (collision.gameObject->CompareTag("Bina")) {
            yerdeOlum = true;
        } else if (!yerdeOlum) {
            return;
        }
        // Contacts come once per physics step: count the real time that step stands for, so
        // the two seconds hold at any frame rate and in slow motion.
        const float olcek = eng::Time::timeScale();
        olumTimer += olcek > 0.0f ? eng::Time::fixedDeltaTime() / olcek : 0.0f;
        if (olumTimer > kYerdeOlumSuresi && YasiyorMu) {
            DusmanOlum(false);
            YasiyorMu = false;
            yerdeOlum = false;
        }
    });
}

void RagdolKontrol::OnCollisionExit(const eng::Collision& collision) {
    Korumali([&] {
        if (yerdeOlum && collision.gameObject->CompareTag("Bina")) {
            yerdeOlum = false;
            olumTimer = 0.0f;
        }
    });
}

void RagdolKontrol::CarpistiricilariEtiketsizYap() {
    for (const eng::Ref<eng::Collider>& c : GetComponentsInChildren<eng::Collider>()) {
        c->object().SetTag("Untagged");
    }
}

void RagdolKontrol::AsamaSay() {
    Korumali([] { LevelGosterge::lg->AsamaYenile(); });
}

}  // namespace game
