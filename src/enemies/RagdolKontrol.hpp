#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {
class SixAxisJoint;
class ConstantForce;
class ParticleEffect;
}  // namespace eng

namespace game {

class BakmaKodu;
class LookAtController;

// The enemy on a ragdoll's root: swings the thighs alternately, turns toward the camera, and
// dies (leaves its gang, fades, is pulled down). Gait, turning and the lying-on-building timer
// run on real time, so enemies keep their pace in slow motion.
class RagdolKontrol : public eng::Component {
public:
    static constexpr float kYerdeOlumSuresi = 2.0f;  // seconds lying on a building

    bool YasiyorMu = true;
    bool hareket = false;
    float HesapKitap = 10.0f;
    float GeriDonus = 5.0f;
    float UylukAciSinir = -45.0f;
    bool Sag = false;
    bool Sol = false;
    float aci = 0.0f;
    eng::Ref<eng::SixAxisJoint> UylukSag;
    eng::Ref<eng::SixAxisJoint> UylukSol;
    static eng::Ref<BakmaKodu> BakmaKod;
    eng::Ref<eng::ConstantForce> cf;
    eng::Ref<LookAtController> Bakma;
    bool yerdeOlum = false;
    float olumTimer = 0.0f;
    eng::Ref<eng::SceneObject> silah1;
    eng::Ref<eng::SceneObject> silah2;
    float buzluSure = 3.0f;
    eng::Ref<eng::ParticleEffect> buzBuhariEfekt;
    eng::Ref<eng::ParticleEffect> buzTanesiEfetk;
    eng::Ref<eng::SceneObject> buzObje;
    bool bosaldi = false;

    void Start() override;
    void Update() override;
    void OnCollisionStay(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;

    void Canlan();
    void GecikmeliCanlan();
    void KuvvetCarp(float carpan);
    void YavasHareket();
    void DusmanOlum(bool bombaMi);
    void DusmanOlum2();
    void EklemBosalt();
    void CetedenKaldir();
    static float AciHesapla(float eular);

    // The balance step (one frame of the gait).
    void Denge();

private:
    eng::Sequence BuzCozul();
    void CarpistiricilariEtiketsizYap();
    void AsamaSay();
};

}  // namespace game
