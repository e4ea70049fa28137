/*
 * Turns the camera a little each fixed step towards a barrel blast, a close-up target or the
 * nearest enemy, in that order of priority. A search writes its find to m_m_Target, and its caller
 * then copies that to m_Target, which the turning reads. Keeping the two apart lets EnYakinKontrol
 * see a change of target and wake the new enemy. The stage controller supplies the list to search.
 */
#include "camera/BakmaKodu.hpp"

#include "camera/KameraHareket.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace game {

eng::Ref<BakmaKodu> BakmaKodu::bakma;

void BakmaKodu::Awake() {
    bakma = this;
}

void BakmaKodu::Start() {
    if (targetList && !targetList->empty()) m_Target = targetList->front();
    StartSequence(PeriyodikArama());
}

// The list must not be null here. Of distances 12, 7 and 7 the first 7 wins, since a tie does not
// replace it. With nobody nearer than 1000 units, m_m_Target keeps its old value.
void BakmaKodu::EnYakiniBul() {
    float enIyi = 1000.0f;
    const eng::Vec3 kamera = transform()->position();
    for (const eng::Ref<eng::SceneObject>& aday : *targetList) {
        eng::SceneObject* obje = aday.get();
        if (obje == nullptr) continue;
        const float d = glm::length(obje->transform()->position() - kamera);
        if (d < enIyi) {
            m_m_Target = aday;
            enIyi = d;
        }
    }
}

void BakmaKodu::EnYakinKontrol() {
    if (!targetList || targetList->empty()) return;
    EnYakiniBul();
    // Compared before m_Target is overwritten, so an enemy that is the target already is not woken
    // again.
    if (!(m_Target == m_m_Target)) {
        if (eng::SceneObject* yeni = m_m_Target.get()) {
            if (eng::Ref<RagdolKontrol> rk = yeni->GetComponent<RagdolKontrol>()) {
                rk->GecikmeliCanlan();
            }
        }
    }
    m_Target = m_m_Target;
}

eng::Sequence BakmaKodu::PeriyodikArama() {
    for (;;) {
        // Waiting comes first, so Start's choice of the front entry holds for one interval.
        co_await eng::WaitSeconds{beklemeSuresi};
        if (targetList && !targetList->empty()) {
            EnYakiniBul();
            m_Target = m_m_Target;
        }
    }
}

eng::Sequence BakmaKodu::RagdolldanHaber(eng::Ref<eng::SceneObject> /*adam*/) {
    co_await eng::WaitSeconds{0.1f};
    // Both are cleared: a leftover m_m_Target would be taken up again if the next search found
    // nobody. The empty m_Target makes the next fixed step search and wake.
    m_Target = nullptr;
    m_m_Target = nullptr;
}

void BakmaKodu::VarileBak(eng::Vec3 varilKonum) {
    varil = varilKonum;
    varileBak = true;
    // The look is timed in game time, so slow motion would stretch it.
    if (KameraHareket* kh = KameraHareket::kh.get()) kh->OyunNormalHiz();
    StartSequence(VariliBirak(++varilBakisi_));
}

eng::Sequence BakmaKodu::VariliBirak(int bakis) {
    // An enemy the blast spared walks on: left on the blast point, the camera could lose it
    // from view until it reaches the player.
    co_await eng::WaitSeconds{kVarilBakisSuresi};
    // Blasts at 0 s and 1 s: the first timer wakes at 1.5 s holding 1 while the counter is 2, and
    // does nothing; the second ends the look at 2.5 s.
    if (bakis == varilBakisi_) varileBak = false;
}

void BakmaKodu::SetBakilacakKonum(eng::Vec3 konum) {
    lTargetDir = konum - transform()->position();
}

void BakmaKodu::Dondur(eng::Transform& t, eng::Vec3 yon, float hiz) const {
    const float dt = eng::Time::unscaledDeltaTime();
    // Covers a share of the remaining turn: 0.02 s at speed 3 gives 6%. The clamp stops a long
    // frame from turning past the goal.
    t.SetRotation(eng::math::Lerp(t.rotation(), eng::math::LookRotation(yon, eng::kUp),
                                  eng::math::Clamp01(dt * hiz)));
}

void BakmaKodu::FixedUpdate() {
    if (m_Target == nullptr) EnYakinKontrol();
    eng::Transform& kamera = *transform();
    if (varileBak) {
        Dondur(kamera, varil - kamera.position(), m_Speed * 2.0f);
        return;
    }
    if (kameraHareketEdiyor) {
        if (eng::SceneObject* hedef = m_Target.get()) {
            const eng::Transform& ht = *hedef->transform();
            Dondur(kamera, ht.position() + ht.up() - kamera.position(), m_Speed);
        } else {
            Dondur(kamera, lTargetDir, m_Speed);
        }
        return;
    }
    // The shield turns only in this last case; with no enemy it swings back to face forward.
    eng::SceneObject* kalkanObje = kalkan.get();
    if (eng::SceneObject* hedef = m_Target.get()) {
        const eng::Vec3 yon = hedef->transform()->position() - kamera.position();
        Dondur(kamera, yon, m_Speed);
        if (kalkanObje != nullptr) Dondur(*kalkanObje->transform(), yon, kalkanHiz);
    } else if (kalkanObje != nullptr) {
        Dondur(*kalkanObje->transform(), eng::kForward, kalkanHiz);
    }
}

}  // namespace game
