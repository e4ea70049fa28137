/*
 * Takes the offset between two local positions, flattens it and lets KilicHareket::YumusakDon do
 * the gradual turn.
 */
#include "sword/KilicBaba.hpp"

#include "platform/scene/Transform.hpp"
#include "sword/KilicHareket.hpp"

namespace game {

void KilicBaba::FixedUpdate() {
    eng::SceneObject* hedef = bakmaHedef.get();
    if (!hedef) return;
    eng::Transform& t = *transform();
    const eng::Vec3 p = t.localPosition();
    const eng::Vec3 h = hedef->transform()->localPosition();
    // An offset of (4, 2, 8) becomes (1, 0.5, 8).
    const eng::Vec3 yon(kEgimPayi * (h.x - p.x), kEgimPayi * (h.y - p.y), h.z - p.z);
    KilicHareket::YumusakDon(t, yon, hiz);
}

}  // namespace game
