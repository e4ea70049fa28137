#include "enemies/DusmanCetesi.hpp"

#include <algorithm>
#include <exception>

#include "camera/BakmaKodu.hpp"
#include "core/GameControl.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void DusmanCetesi::Start() {
    const eng::Vec3 merkez = transform()->position();
    for (const eng::Ref<eng::SceneObject>& dusman : *dusmanlar) {
        try {
            eng::Transform& t = *dusman->transform();
            // Level with the enemy: a stop above the roof must not tip the ragdoll backwards.
            eng::Vec3 yon = merkez - t.position();
            yon.y = 0.0f;
            t.SetRotation(eng::math::LookRotation(yon, eng::kUp));
            t.SetParent(transform());
        } catch (const std::exception&) {
        }
    }
    try {
        if (rehine) GameControl::gc->rehineler.push_back(rehine->transform());
    } catch (const std::exception&) {
    }
    if (varil) varil->SetTag("Untagged");
}

void DusmanCetesi::DusmanCetesiniHareketeGecir() {
    for (const eng::Ref<eng::SceneObject>& dusman : *dusmanlar) {
        if (!dusman) continue;
        if (eng::Ref<RagdolKontrol> rk = dusman->GetComponent<RagdolKontrol>()) rk->Canlan();
    }
    if (varil) varil->SetTag("Varil");
}

eng::Sequence DusmanCetesi::AdamKaldir(eng::Ref<eng::SceneObject> adam) {
    // Keep our own hold on the list: the wait may outlive a reassignment of the field.
    std::shared_ptr<DusmanListesi> liste = dusmanlar;
    co_await eng::WaitSeconds{liste->size() == 1 ? kSonAdamBekleme : kAdamBekleme};
    auto bulunan = std::find(liste->begin(), liste->end(), adam);
    if (bulunan != liste->end()) liste->erase(bulunan);
    try {
        eng::Camera::main()->GetComponent<BakmaKodu>()->m_Target = nullptr;
    } catch (const std::exception&) {
    }
}

}  // namespace game
