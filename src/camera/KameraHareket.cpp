/*
 * Runs the close-up of a stage, gliding the camera to an enemy and slowing time while the player
 * holds the pointer. YaklasmaBasla takes the camera over by raising kameraHareketEdiyor on CamJump
 * and BakmaKodu, which makes the one stop moving it and the other aim as for a close-up. The
 * gang's list is shared with BakmaKodu, and when it runs empty the fixed step asks the stage
 * controller to advance and lowers both flags. Choosing a target, gliding and turning happen in
 * the fixed step; only the slowdown is checked per frame.
 */
#include "camera/KameraHareket.hpp"

#include <algorithm>

#include "camera/BakmaKodu.hpp"
#include "camera/CamJump.hpp"
#include "camera/CamJumpKontrol.hpp"
#include "camera/KameraTakip.hpp"
#include "core/UzantiMetotlar.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace game {

eng::Ref<KameraHareket> KameraHareket::kh;

void KameraHareket::Awake() {
    kh = this;
    kontrol = GetComponent<CamJumpKontrol>();
}

void KameraHareket::Start() {
    hareketDurumu = HareketDurumu::ileriHareket;
}

// The goal lies back along the world's Z axis, whichever way the enemy faces. With an offset of
// (0, 1, 0) and a distance of 4, an enemy at (2, 0, 30) gives (2, 1, 26).
eng::Vec3 KameraHareket::KonumCevir(const eng::SceneObject& hedefObje) const {
    return yakinKonumArti + hedefObje.transform()->position() +
           eng::Vec3(0.0f, 0.0f, -yakindakiUzaklik);
}

void KameraHareket::OyunuYavaslat() {
    // With nobody left to aim at, time keeps its speed.
    if (!yakindakiler || yakindakiler->empty()) return;
    eng::Time::SetTimeScale(timeScale);
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
    AdamlaraKuvvetAta(100.0f);
}

void KameraHareket::OyunNormalHiz() {
    eng::Time::SetTimeScale(1.0f);
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
    // A factor of 0 takes back the 100 set by the slowdown. This works without a list too, so
    // other components may call it before the first close-up.
    AdamlaraKuvvetAta(0.0f);
}

void KameraHareket::AdamlaraKuvvetAta(float carpan) {
    if (!yakindakiler) return;
    for (const eng::Ref<eng::SceneObject>& adam : *yakindakiler) {
        eng::SceneObject* o = adam.get();
        if (o == nullptr) continue;
        if (eng::Ref<RagdolKontrol> rk = o->GetComponent<RagdolKontrol>()) rk->KuvvetCarp(carpan);
    }
}

void KameraHareket::Update() {
    const CamJump* jump = camJump.get();
    if (jump == nullptr || !jump->kameraHareketEdiyor) return;
    // A scale of 0.8 or less counts as slowed already, which keeps a held pointer from applying
    // the slowdown again each frame.
    if (!eng::Input::PointerHeld() || eng::Time::timeScale() <= 0.8f) return;
    if (const CamOlumTrig* olum = ct.get(); olum != nullptr && olum->oldu) return;
    // The blast look is timed at full speed, so a held pointer must not slow it.
    if (const BakmaKodu* bakma = bakmaKodu.get(); bakma != nullptr && bakma->varileBak) return;
    OyunuYavaslat();
}

void KameraHareket::CizgiGoster(bool goster) {
    // With a line object, showing and hiding switch it on and off. Without one, showing wipes the
    // old trails and hiding does nothing.
    if (eng::SceneObject* cizgi = lineRenderer.get()) {
        cizgi->SetActive(goster);
    } else if (goster) {
        for (const eng::Ref<eng::TrailRenderer>& iz : lrList) {
            if (eng::TrailRenderer* t = iz.get()) t->Clear();
        }
    }
}

void KameraHareket::YaklasmaBasla() {
    BakmaKodu* bakma = bakmaKodu.get();
    // The target search must have run first. Returning here leaves both flags as they were, so
    // CamJump can go on moving the camera.
    if (bakma == nullptr || !bakma->m_Target) return;
    yakinCekim = true;
    hareketDurumu = HareketDurumu::ileriHareket;
    hedef = bakma->m_Target;
    // The goal of the last stage would pull the camera back there: start from this target's.
    if (const eng::SceneObject* h = hedef.get()) hedefKonum = KonumCevir(*h);
    yakindakiler = bakma->targetList;
    if (CamJump* jump = camJump.get()) {
        // The stop's object serves twice: as the centre from which the nearest enemy is measured,
        // and as the mark of the stage this close-up belongs to.
        if (eng::Transform* durak = jump->ikincilPos.get()) merkez = durak->gameObject();
        jump->kameraHareketEdiyor = true;
    }
    bakma->kameraHareketEdiyor = true;
    CizgiGoster(false);
}

bool KameraHareket::Listede(const eng::Ref<eng::SceneObject>& o) const {
    // The list must not be null here; the caller has checked it.
    return o && std::find(yakindakiler->begin(), yakindakiler->end(), o) != yakindakiler->end();
}

void KameraHareket::EnYakinKontrol() {
    if (!yakindakiler) return;
    BakmaKodu* bakma = bakmaKodu.get();
    CamJump* jump = camJump.get();
    if (yakindakiler->empty()) {
        // The flag is lowered further down, so later steps with the same empty list do not advance
        // again.
        if (jump != nullptr && jump->kameraHareketEdiyor) {
            if (CamJumpKontrol* k = kontrol.get()) {
                // One clearing, one advance: the stage controller may have moved on from this
                // stage in the same step already.
                const eng::Transform* simdiki = jump->ikincilPos.get();
                // If the controller has advanced already, ikincilPos is no longer this close-up's
                // stop, and a second call would skip a stage.
                if (!merkez || (simdiki != nullptr && simdiki->gameObject() == merkez)) {
                    k->DusmanlarBitti();
                }
                // Already past the next stage: that one is skipped too.
                if (eng::Transform* sonraki = jump->ikincilPos.get();
                    sonraki != nullptr && transform()->position().z > sonraki->position().z) {
                    k->DusmanlarBitti();
                }
            }
            // Travel starts from where the close-up left the camera; an arc from the old stop
            // position would pull it back first.
            if (eng::Transform* ilk = jump->ilkPos.get()) ilk->SetPosition(transform()->position());
            yeniMekan = true;
        }
        hedef = nullptr;
        if (bakma != nullptr) bakma->kameraHareketEdiyor = false;
        if (jump != nullptr) jump->kameraHareketEdiyor = false;
        return;
    }
    // The target does not change while the player aims.
    if (eng::Input::PointerHeld()) return;
    if (!Listede(hedef)) hedef = UzantiMetotlar::RastgeleElemanSec(*yakindakiler);
    const eng::SceneObject* m = merkez.get();
    if (m != nullptr) {
        float enIyi = 1000.0f;
        // Nearest to the stop, not to the camera, so the choice does not shift as the camera
        // glides.
        const eng::Vec3 orta = m->transform()->position();
        for (const eng::Ref<eng::SceneObject>& aday : *yakindakiler) {
            const eng::SceneObject* o = aday.get();
            if (o == nullptr) continue;
            const float d = glm::length(o->transform()->position() - orta);
            if (d < enIyi) {
                enIyi = d;
                hedefVar = aday;
            }
        }
    }
    // The goal is worked out on a change of target only; an enemy that walks on does not drag it
    // along from here.
    if (!(hedef == hedefVar)) {
        if (const eng::SceneObject* yeni = hedefVar.get()) hedefKonum = KonumCevir(*yeni);
    }
    hedef = hedefVar;
}

void KameraHareket::FixedUpdate() {
    // In the other two states the close-up neither moves the camera nor picks targets.
    if (hareketDurumu != HareketDurumu::ileriHareket) return;
    EnYakinKontrol();
    const eng::SceneObject* h = hedef.get();
    eng::SceneObject* k = kamera.get();
    if (h == nullptr || k == nullptr) return;
    // A dash owns the camera until it is back: two glides at once would hold it between
    // their goals, and the dash would never arrive.
    if (eng::Ref<KameraTakip> takip = k->GetComponent<KameraTakip>();
        takip && takip->hareketHalinde) {
        return;
    }
    eng::Transform& kt = *k->transform();
    const eng::Transform& ht = *h->transform();
    // Real time, so the glide keeps its pace while the game is slowed.
    const float dt = eng::Time::unscaledDeltaTime();
    // At 0.02 s a new place closes 10% of the gap per step, and a change of target within the same
    // place only 1%.
    kt.SetPosition(eng::math::Lerp(kt.position(), hedefKonum,
                                   eng::math::Clamp01(dt * (yeniMekan ? 5.0f : 0.5f))));
    // Aims above the enemy's origin along its own up axis, so the point tips over with a falling
    // body.
    const eng::Vec3 bakis = ht.position() + yakinKonumArti.y * ht.up();
    kt.SetRotation(eng::math::Lerp(kt.rotation(),
                                   eng::math::LookRotation(bakis - kt.position(), eng::kUp),
                                   std::min(1.0f, dt * bakisHizi)));
    // Within 0.7 units the camera counts as arrived and drops to the slow glide. Until then the
    // goal follows the walking enemy, or the camera would arrive where it used to stand.
    if (glm::length(kt.position() - hedefKonum) < 0.7f) {
        yeniMekan = false;
        CizgiGoster(true);
    } else if (yeniMekan) {
        hedefKonum = KonumCevir(*h);
    }
}

void KameraHareket::YaklasmaBitis() {
    // Only the first call after a YaklasmaBasla has an effect.
    if (!yakinCekim) return;
    yakinCekim = false;
    hareketDurumu = HareketDurumu::geriHareket;
    CizgiGoster(false);
}

void KameraHareket::GeriHareketBitti() {
    CizgiGoster(true);
    hareketDurumu = HareketDurumu::bosta;
    // Both flags go down together: CamJump may move the camera again and BakmaKodu returns to its
    // ordinary aiming. The idle state lasts until YaklasmaBasla sets the forward one.
    if (BakmaKodu* bakma = bakmaKodu.get()) bakma->kameraHareketEdiyor = false;
    if (CamJump* jump = camJump.get()) jump->kameraHareketEdiyor = false;
}

}  // namespace game
