/*
 * Snaps to the target with LookAt, with no smoothing between frames.
 */
#include "sword/KilicBakmaKodu.hpp"

#include "platform/scene/Transform.hpp"

namespace game {

void KilicBakmaKodu::Update() {
    if (eng::SceneObject* hedef = Bakyeri.get()) transform()->LookAt(*hedef->transform());
}

}  // namespace game
