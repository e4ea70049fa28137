/*
 * Breaks one armour piece: plays the break sound, spawns the shattered copy in its place when a
 * template is set, and destroys the piece's whole object either way.
 */
#include "enemies/Zirh.hpp"

#include "core/Ses.hpp"
#include "core/SesAdlari.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void Zirh::ZirhiParcala() {
    const eng::Transform& t = *transform();
    Ses::Cal(ses::kZirhKirilma);
    if (parcaliSablon.valid()) {
        eng::Ref<eng::SceneObject> parcali =
            eng::Instantiate(parcaliSablon, t.position(), eng::kIdentity);
        parcali->transform()->SetLocalScale(t.lossyScale());
        eng::Destroy(parcali, kParcaOmru);
        // The copy was spawned unrotated; a carpan above 1 also gives it the piece's rotation.
        if (carpan > 1.0f) parcali->transform()->SetPositionAndRotation(t.position(), t.rotation());
    } else {
        eng::Log::Warning("Zirh '" + object().name() +
                          "': no shattered template, it just vanishes");
    }
    eng::Destroy(gameObject());
}

}  // namespace game
