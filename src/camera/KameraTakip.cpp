/*
 * Runs the dash as a small state machine on three flags. HareketeBasla fixes both end points,
 * detaches the shield and the death trigger and slows time; Update then glides out until the rig
 * is near its goal. The rig holds there until HizliGeriBasla has been called, then glides back,
 * and HareketBitti attaches the parts again. YolaBirak takes the same ending without the glide
 * back.
 */
#include "camera/KameraTakip.hpp"

#include "camera/BakmaKodu.hpp"
#include "camera/CamJump.hpp"
#include "camera/KameraHareket.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace game {

void KameraTakip::Awake() {
    camOlum = eng::FindObjectOfType<CamOlumTrig>();
}

void KameraTakip::Start() {
    // HareketBitti restores this local offset, wherever the rig stands by then.
    if (eng::SceneObject* k = kalkan.get()) kalkanKonum = k->transform()->localPosition();
}

eng::Vec3 KameraTakip::position() const {
    return transform()->position();
}

void KameraTakip::SetPosition(eng::Vec3 konum) {
    transform()->SetPosition(konum);
}

void KameraTakip::OyunuYavaslat() {
    eng::Time::SetTimeScale(timeScale);
    // The physics step shrinks with the time scale, so steps per real second stay at 50: a scale
    // of 0.5 gives a step of 0.01.
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
}

void KameraTakip::HareketeBasla(eng::Vec3 dusmanKonum, float yakinlasmaMesafe) {
    if (CamOlumTrig* olum = camOlum.get(); olum != nullptr && olum->oldu) return;
    if (eng::SceneObject* k = kalkan.get(); k != nullptr && k->transform()->parent()) {
        k->transform()->SetParent(nullptr, true);
        // Records the detaching, which is what lets HareketBitti attach the shield again.
        kalkanAc = true;
    }
    geriDonmeBasla = false;
    const eng::Vec3 p = position();
    const eng::Vec3 d = dusmanKonum - p;
    // An enemy 10 units away with a distance of 3 gives a 7 unit glide; an enemy closer than 3
    // makes the length negative and the rig backs away.
    gidilecekKonum = p + eng::math::Normalized(d) * (glm::length(d) - yakinlasmaMesafe);
    donulecekKonum = p;
    hareketHalinde = true;
    OyunuYavaslat();
    if (eng::Ref<BakmaKodu> bakma = GetComponent<BakmaKodu>()) {
        bakma->kameraHareketEdiyor = true;
        bakma->SetBakilacakKonum(dusmanKonum);
    }
    if (eng::Ref<CamJump> jump = GetComponent<CamJump>()) jump->kameraHareketEdiyor = true;
    if (eng::SceneObject* trig = olumTrig.get()) trig->transform()->SetParent(nullptr, true);
}

void KameraTakip::HizliGeriBasla() {
    // Only a request: if the rig is still on its way out, it finishes that glide first, now at
    // normal speed.
    geriDonmeBasla = true;
    NormalHiz();
}

void KameraTakip::NormalHiz() {
    eng::Time::SetTimeScale(1.0f);
    eng::Time::SetFixedDeltaTime(0.02f);
    // The aiming torque matches slow motion only: at full speed it would tip the enemies over.
    if (KameraHareket* kh = KameraHareket::kh.get()) kh->OyunNormalHiz();
}

void KameraTakip::Update() {
    if (!hareketHalinde) return;
    // The clamp keeps a long frame from overshooting the goal.
    const float t = eng::math::Clamp01(eng::Time::deltaTime() * hiz);
    if (!geriDonuyor) {
        SetPosition(eng::math::Lerp(position(), gidilecekKonum, t));
        // Each step covers a share of the gap left, so arrival is a radius, not an exact match.
        if (glm::length(position() - gidilecekKonum) < 1.0f) geriDonuyor = true;
    } else if (geriDonmeBasla) {
        SetPosition(eng::math::Lerp(position(), donulecekKonum, t));
        if (glm::length(position() - donulecekKonum) < 0.1f) HareketBitti();
    }
}

void KameraTakip::YolaBirak() {
    if (!hareketHalinde) return;
    // HareketBitti leaves the time scale alone, so slow motion has to end here.
    NormalHiz();
    HareketBitti();
}

void KameraTakip::HareketBitti() {
    hareketHalinde = false;
    geriDonuyor = false;
    if (eng::Ref<CamJump> jump = GetComponent<CamJump>()) {
        jump->Zaman();
        jump->kameraHareketEdiyor = false;
    }
    if (eng::Ref<BakmaKodu> bakma = GetComponent<BakmaKodu>()) bakma->kameraHareketEdiyor = false;
    if (eng::SceneObject* trig = olumTrig.get()) trig->transform()->SetParent(transform(), true);
    if (kalkanAc) {
        if (eng::SceneObject* k = kalkan.get()) {
            k->transform()->SetParent(transform(), true);
            k->transform()->SetLocalPosition(kalkanKonum);
        }
        kalkanAc = false;
    }
}

}  // namespace game
