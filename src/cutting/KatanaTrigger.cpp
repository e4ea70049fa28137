/*
 * Spawns the blood effect at the katana's own position, unrotated, when a collider tagged
 * VucutRigid enters and an effect is set.
 */
#include "cutting/KatanaTrigger.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void KatanaTrigger::OnTriggerEnter(eng::Ref<eng::Collider> other) {
    if (!other || !other->gameObject()->CompareTag("VucutRigid")) return;
    if (!kanEfekt.valid()) return;
    eng::Instantiate(kanEfekt, transform()->position(), eng::kIdentity);
}

}  // namespace game
