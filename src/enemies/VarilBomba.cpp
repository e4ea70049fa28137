#include "enemies/VarilBomba.hpp"

#include <exception>

#include "camera/BakmaKodu.hpp"
#include "enemies/RagdolKontrol.hpp"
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
    }
    PatlamaEtkisi();
    try {
        BakmaKodu::bakma->VarileBak(konum);
    } catch (const std::exception&) {
    }
    patladi = true;
    eng::Destroy(gameObject());
}

void VarilBomba::PatlamaEtkisi() {
    const eng::Vec3 merkez = transform()->position();
    for (const eng::Ref<eng::Collider>& c : eng::Physics::OverlapSphere(merkez, etkiCapi)) {
        try {
            eng::SceneObject& obje = c->object();
            if (eng::Ref<eng::Body> govde = obje.GetComponent<eng::Body>()) {
                govde->AddExplosionForce(etkiGucu, merkez, etkiCapi);
            }
            if (obje.CompareTag("Rakip")) obje.GetComponent<RagdolKontrol>()->DusmanOlum(true);
        } catch (const std::exception&) {
        }
    }
}

}  // namespace game
