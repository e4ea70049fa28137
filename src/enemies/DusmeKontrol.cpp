/*
 * Kills through DusmanOlum(false), which clears YasiyorMu within the same call, so a second entry
 * by the same enemy changes nothing.
 */
#include "enemies/DusmeKontrol.hpp"

#include "enemies/RagdolKontrol.hpp"
#include "platform/physics/Collider.hpp"

namespace game {

void DusmeKontrol::OnTriggerEnter(eng::Ref<eng::Collider> other) {
    eng::Collider* c = other.get();
    if (c == nullptr || !c->CompareTag("Rakip")) return;
    if (eng::Ref<RagdolKontrol> rk = c->GetComponent<RagdolKontrol>(); rk && rk->YasiyorMu) {
        rk->DusmanOlum(false);
    }
}

}  // namespace game
