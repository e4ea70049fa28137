#include "enemies/CamOlumTrig.hpp"

#include <exception>

#include "camera/BakmaKodu.hpp"
#include "camera/CamJump.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "ui/UIKontrol.hpp"

namespace game {

eng::Ref<CamOlumTrig> CamOlumTrig::ct;

void CamOlumTrig::Start() {
    if (eng::Ref<eng::BoxCollider> kutu = GetComponent<eng::BoxCollider>()) {
        defaultColliderSize = kutu->size();
    }
    if (eng::Ref<eng::Transform> ebeveyn = transform()->parent()) kamera = ebeveyn->gameObject();
    timer = 0.0f;
    ct = eng::Ref<CamOlumTrig>(this);
}

void CamOlumTrig::Update() {
    // The box stays aligned with the world however the camera turns.
    transform()->SetRotation(eng::kIdentity);
    if (!dusmanYavasla) return;
    const float t = eng::math::Clamp01(eng::Time::deltaTime() * 10.0f);
    for (const Rigidler& kayit : tumRigidler) {
        if (eng::Body* govde = kayit.rigid.get()) {
            govde->SetVelocity(eng::math::Lerp(govde->velocity(), eng::Vec3(0.0f), t));
        }
    }
}

void CamOlumTrig::OnTriggerStay(eng::Ref<eng::Collider> other) {
    if (!other || !other->CompareTag("Rakip")) return;
    if (kalkanVar) {
        try {
            KalkanFirlat(other->transform()->position());
        } catch (const std::exception&) {
        }
        if (eng::Ref<eng::BoxCollider> kutu = GetComponent<eng::BoxCollider>()) {
            kutu->SetSize(defaultColliderSize);
        }
        kalkanVar = false;
        return;
    }
    if (oldu) return;
    eng::Time::SetTimeScale(1.0f);
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
    RigidleriTopla();
    oldu = true;
    UIKontrol::basladi = false;
    carpanAdam = other->gameObject();
}

void CamOlumTrig::KalkanFirlat(eng::Vec3 dusman) {
    eng::Ref<eng::SceneObject> kalkan = BakmaKodu::bakma->kalkan;
    eng::Transform& t = *kalkan->transform();
    t.SetParent(nullptr);
    t.GetChild(0)->gameObject()->AddComponent<eng::BoxCollider>();
    eng::Ref<eng::Body> govde = kalkan->AddComponent<eng::Body>();
    govde->SetMass(100.0f);
    govde->SetVelocity(eng::math::Normalized(dusman - t.position()) * 20.0f);
    if (kalkanVurmaEfekt) kalkanVurmaEfekt->Play();
}

void CamOlumTrig::RigidleriTopla() {
    try {
        eng::Transform& durak = *CamJump::ct->ikincilPos;
        for (eng::Transform* cocuk : durak.children()) {
            for (const eng::Ref<eng::Body>& govde :
                 cocuk->object().GetComponentsInChildren<eng::Body>()) {
                tumRigidler.push_back(Rigidler{govde, govde->velocity()});
            }
        }
    } catch (const std::exception&) {
    }
    StartSequence(YavaslamaDurdur());
    dusmanYavasla = true;
}

eng::Sequence CamOlumTrig::YavaslamaDurdur() {
    co_await eng::WaitSeconds{0.2f};
    dusmanYavasla = false;
    for (const Rigidler& kayit : tumRigidler) {
        if (eng::Body* govde = kayit.rigid.get()) govde->SetKinematic(true);
    }
}

void CamOlumTrig::DusmanlarCanlan() {
    for (const Rigidler& kayit : tumRigidler) {
        if (eng::Body* govde = kayit.rigid.get()) {
            govde->SetKinematic(false);
            govde->SetVelocity(kayit.hiz);
        }
    }
}

}  // namespace game
