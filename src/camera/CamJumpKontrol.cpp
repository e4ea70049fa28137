/*
 * Takes the camera through the level's stops one stage at a time. Each fixed step reads the
 * arrival flag from CamJump; on arrival at a gang's stop it hands the gang's list to BakmaKodu,
 * sets the gang moving and starts the close-up. Once that list is empty, the next pair of stops
 * goes to CamJump and full speed returns. KameraHareket can also call for the advance, so the
 * finish check sits in the advance itself.
 */
#include "camera/CamJumpKontrol.hpp"

#include <algorithm>
#include <string>

#include "camera/BakmaKodu.hpp"
#include "camera/CamJump.hpp"
#include "camera/KameraHareket.hpp"
#include "camera/KameraTakip.hpp"
#include "core/GameControl.hpp"
#include "enemies/DusmanCetesi.hpp"
#include "levels/BolumUretim.hpp"
#include "levels/LevelGosterge.hpp"
#include "levels/Rehine.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Ray.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/time/Time.hpp"

namespace game {

// An index out of range and a stop that is gone both give an empty reference, so callers need a
// single test.
eng::Ref<eng::Transform> CamJumpKontrol::Durak(int i) const {
    if (!camPosList || i < 0 || i >= static_cast<int>(camPosList->size())) return {};
    return (*camPosList)[static_cast<std::size_t>(i)];
}

void CamJumpKontrol::Start() {
    if (eng::SceneObject* b = bolum.get()) {
        if (eng::Ref<BolumUretim> uretim = b->GetComponent<BolumUretim>()) {
            camPosList = uretim->kameraPozisyonlariListesi;
        }
    }
    BakmaKod = GetComponent<BakmaKodu>();
    CamJum = GetComponent<CamJump>();
    sira = 0;
    sonPosaGecildi = false;
    ulasilanDurak = 0;
    if (eng::Transform* ilk = Durak(0).get()) {
        transform()->SetPosition(ilk->position());
    } else {
        eng::Log::Warning("CamJumpKontrol on '" + object().name() +
                          "': no start stop, the camera stays where it is");
    }
}

void CamJumpKontrol::CamYeniPosGecDirekt() {
    // Past the finish nothing moves on, whichever component asks.
    if (sonPosaGecildi) return;
    // A stop that has gone from the level is stepped over, so the run can still reach the end.
    while (sira + 1 < durakSayisi() && !Durak(sira + 1)) {
        eng::Log::Warning("CamJumpKontrol: stop " + std::to_string(sira + 1) +
                          " is missing, skipped");
        sira += 1;
    }
    eng::Ref<eng::Transform> hedef = Durak(sira + 1);
    if (!hedef) return;
    CamJump* jump = CamJum.get();
    if (jump == nullptr) {
        eng::Log::Warning("CamJumpKontrol: no travel component, advance skipped");
        return;
    }
    // After a skipped stop this is empty, and the earlier departure stop is kept.
    if (eng::Ref<eng::Transform> kalkis = Durak(sira)) jump->ilkPos = kalkis;
    jump->ikincilPos = hedef;
    if (eng::Ref<KameraTakip> takip = GetComponent<KameraTakip>()) takip->YolaBirak();
    if (hedef->GetComponent<DusmanCetesi>()) YukseklikAyarla(hedef);
    // Zaman does nothing unless the flag is up, so it is raised just before the call.
    jump->zamaniSifirla = true;
    jump->Zaman();
    sira += 1;
    eng::Time::SetTimeScale(1.0f);
    // The physics step shrinks and grows with the time scale, which keeps the number of steps per
    // real second the same.
    eng::Time::SetFixedDeltaTime(eng::Time::timeScale() * 0.02f);
    // No aiming torque left on the enemies at full speed.
    if (KameraHareket* kh = KameraHareket::kh.get()) kh->OyunNormalHiz();
    if (BakmaKodu* bakma = BakmaKod.get()) bakma->varileBak = false;
}

void CamJumpKontrol::YukseklikAyarla(eng::Ref<eng::Transform> pos) {
    eng::Transform* durak = pos.get();
    if (durak == nullptr) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(eng::Ray(durak->position(), -eng::kUp), eng::Physics::kInfinity,
                               hit)) {
        return;
    }
    // A stop at height 5 over ground at 1 with yukseklik 2.4 gives 1.6: the stop drops to 3.4, and
    // its children, which moved along with it, are lifted by 1.6 again. With no ground below, the
    // stop stays put.
    const float a = durak->position().y - (hit.point.y + yukseklik);
    durak->SetPosition(durak->position() - eng::kUp * a);
    // The gang's enemies keep their places in the world.
    for (eng::Transform* cocuk : durak->children())
        cocuk->SetPosition(cocuk->position() + eng::kUp * a);
}

void CamJumpKontrol::FixedUpdate() {
    CamJump* jump = CamJum.get();
    BakmaKodu* bakma = BakmaKod.get();
    if (jump == nullptr || bakma == nullptr) return;
    eng::Transform* hedef = jump->ikincilPos.get();
    if (hedef == nullptr) return;
    // During travel sira already names the stop ahead, so it counts only on arrival.
    if (jump->ziplandi) ulasilanDurak = std::max(ulasilanDurak, sira);

    eng::Ref<DusmanCetesi> cete = hedef->GetComponent<DusmanCetesi>();
    if (!jump->ziplandi || !cete) {
        // Re-armed while travelling and at stops without a gang, so each arrival at a gang starts
        // it once.
        cagir = true;
    } else if (cagir) {
        cagir = false;
        bakma->targetList = cete->dusmanlar;
        // The order matters: the search needs the new list, and the close-up refuses to start
        // without the target this finds.
        bakma->EnYakinKontrol();
        cete->DusmanCetesiniHareketeGecir();
        if (KameraHareket* kh = KameraHareket::kh.get()) {
            kh->YaklasmaBasla();
        } else {
            eng::Log::Warning("CamJumpKontrol: no stage camera, the approach is skipped");
        }
        // A gang without a hostage clears the reference, so the last stage's hostage is not told
        // again.
        GameControl::rehine = cete->rehine ? cete->rehine->transform() : eng::Ref<eng::Transform>{};
    }
    if (cete) cete->KayiplariAyikla();
    // A stop without a gang leaves the last gang's emptied list in place, so arriving there is
    // enough to move on.
    if ((!bakma->targetList || bakma->targetList->empty()) && jump->ziplandi && !sonPosaGecildi)
        DusmanlarBitti();
}

void CamJumpKontrol::DusmanlarBitti() {
    if (eng::Transform* rehine = GameControl::rehine.get()) {
        if (eng::Ref<Rehine> r = rehine->GetComponent<Rehine>()) r->Kazandi();
    }
    CamYeniPosGecDirekt();
}

void CamJumpKontrol::SonPosaGecildiVoid(bool durum) {
    // True only sets the latch that stops further advances; false only shows the finish on the
    // progress bar and does not lift the latch.
    if (durum) {
        sonPosaGecildi = true;
        return;
    }
    if (LevelGosterge* lg = LevelGosterge::lg.get()) {
        lg->SonPosaGecildiTetikleme();
    } else {
        eng::Log::Warning("CamJumpKontrol: no progress bar, the finish is not shown");
    }
}

}  // namespace game
