/*
 * Sets off the barrel once: it shows the effect, pushes and kills what is in range, plays the
 * sound, turns the aim to the blast and removes its own object. Missing effects or a missing aim
 * only log a warning, and the blast still does its work.
 */
#include "enemies/VarilBomba.hpp"

#include "camera/BakmaKodu.hpp"
#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void VarilBomba::Patlat() {
    if (patladi) return;
    const eng::Vec3 konum = transform()->position();
    if (patlamaEfekti.valid()) {
        eng::Destroy(eng::Instantiate(patlamaEfekti, konum, eng::kIdentity), kEfektOmru);
    } else {
        eng::Log::Warning("VarilBomba '" + object().name() + "': no explosion effect to show");
    }
    PatlamaEtkisi();
    Ses::Cal(ses::kVarilPatlama, 1.0f, 0.03f);
    if (BakmaKodu* bakma = BakmaKodu::bakma.get()) {
        bakma->VarileBak(konum);
    } else {
        eng::Log::Warning("VarilBomba: no aim, the camera does not turn to the blast");
    }
    patladi = true;
    eng::Destroy(gameObject());
}

void VarilBomba::PatlamaEtkisi() {
    const eng::Vec3 merkez = transform()->position();
    // One ragdoll can turn up several times, once for each collider in range. The push comes
    // before the tag test, so every part with a body is thrown, while the first kill untags the
    // enemy's colliders and is not repeated.
    for (const eng::Ref<eng::Collider>& c : eng::Physics::OverlapSphere(merkez, etkiCapi)) {
        eng::SceneObject* obje = c.get() != nullptr ? c->gameObject().get() : nullptr;
        if (obje == nullptr) continue;
        if (eng::Ref<eng::Body> govde = obje->GetComponent<eng::Body>()) {
            govde->AddExplosionForce(etkiGucu, merkez, etkiCapi);
        }
        if (obje->CompareTag("Rakip")) {
            if (eng::Ref<RagdolKontrol> rk = obje->GetComponent<RagdolKontrol>())
                rk->DusmanOlum(true);
        }
    }
}

}  // namespace game
