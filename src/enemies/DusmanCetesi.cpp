/*
 * Readies a gang, sets it walking and takes its dead off the list. Start filters the list, turns
 * the enemies toward the gang's centre and makes them its children; RagdolKontrol later finds the
 * gang through that parent link and starts AdamKaldir on it. Removals edit the vector in place,
 * since a new vector would leave the other holders with the old one.
 */
#include "enemies/DusmanCetesi.hpp"

#include <algorithm>
#include <string>

#include "camera/BakmaKodu.hpp"
#include "core/GameControl.hpp"
#include "enemies/RagdolKontrol.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

void DusmanCetesi::Start() {
    const std::string ad = object().name();
    // Only enemies belong in the list: anything else would never leave it.
    std::erase_if(*dusmanlar, [&](const eng::Ref<eng::SceneObject>& dusman) {
        const eng::SceneObject* o = dusman.get();
        if (o == nullptr) {
            eng::Log::Warning("DusmanCetesi '" + ad + "': a listed enemy is missing, dropped");
            return true;
        }
        if (!o->GetComponent<RagdolKontrol>()) {
            eng::Log::Warning("DusmanCetesi '" + ad + "': '" + o->name() +
                              "' is not an enemy, dropped");
            return true;
        }
        return false;
    });
    const eng::Vec3 merkez = transform()->position();
    // Every entry left by the filter above has a live object, so none is checked again here.
    for (const eng::Ref<eng::SceneObject>& dusman : *dusmanlar) {
        eng::Transform& t = *dusman->transform();
        // Level with the enemy: a stop above the roof must not tip the ragdoll backwards.
        eng::Vec3 yon = merkez - t.position();
        yon.y = 0.0f;
        if (glm::length(yon) > 1e-4f) t.SetRotation(eng::math::LookRotation(yon, eng::kUp));
        t.SetParent(transform());
    }
    if (eng::SceneObject* r = rehine.get()) {
        if (GameControl* gc = GameControl::gc.get()) {
            gc->rehineler.push_back(r->transform());
        } else {
            eng::Log::Warning("DusmanCetesi '" + ad +
                              "': no game controller, the hostage is not listed");
        }
    }
    // The barrel carries no tag of its own until the gang is set moving, which gives it "Varil".
    if (eng::SceneObject* v = varil.get()) v->SetTag("Untagged");
}

void DusmanCetesi::DusmanCetesiniHareketeGecir() {
    for (const eng::Ref<eng::SceneObject>& dusman : *dusmanlar) {
        if (!dusman) continue;
        // Canlan adds a random delay for each enemy, so they do not all set off together.
        if (eng::Ref<RagdolKontrol> rk = dusman->GetComponent<RagdolKontrol>()) rk->Canlan();
    }
    if (eng::SceneObject* v = varil.get()) v->SetTag("Varil");
}

void DusmanCetesi::KayiplariAyikla() {
    const std::size_t once = dusmanlar->size();
    std::erase_if(*dusmanlar, [](const eng::Ref<eng::SceneObject>& d) { return !d; });
    if (dusmanlar->size() != once) {
        eng::Log::Warning("DusmanCetesi '" + object().name() +
                          "': an enemy left the scene without dying, dropped from the list");
    }
}

eng::Sequence DusmanCetesi::AdamKaldir(eng::Ref<eng::SceneObject> adam) {
    // Keep our own hold on the list: the wait may outlive a reassignment of the field.
    std::shared_ptr<DusmanListesi> liste = dusmanlar;
    // The size is read before the removal, so 1 means this is the last enemy and the longer wait
    // applies. Two enemies dying together out of two both read 2 and take the short one.
    co_await eng::WaitSeconds{liste->size() == 1 ? kSonAdamBekleme : kAdamBekleme};
    auto bulunan = std::find(liste->begin(), liste->end(), adam);
    // KayiplariAyikla may have dropped the entry during the wait, and erasing end() is undefined
    // behaviour.
    if (bulunan != liste->end()) liste->erase(bulunan);
    // The aim's target is cleared even when the enemy was no longer listed.
    if (eng::Ref<eng::Camera> kamera = eng::Camera::main()) {
        if (eng::Ref<BakmaKodu> bakma = kamera->GetComponent<BakmaKodu>())
            bakma->m_Target = nullptr;
    }
}

}  // namespace game
