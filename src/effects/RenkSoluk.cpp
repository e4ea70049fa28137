#include "effects/RenkSoluk.hpp"

#include "core/GameControl.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/time/Time.hpp"

namespace game {

bool RenkSoluk::SolacakMateryalAdi(const std::string& ad) {
    if (ad == "Toon") return true;
    if (ad.size() < 6) return false;
    const std::string bas = ad.substr(0, 6);
    return bas == "toon 1" || bas == "toon (" || bas == "degisi";
}

void RenkSoluk::Start() {
    // One fade per hierarchy: a later one on a parent or on the same object gives way.
    if (GetComponentsInChildren<RenkSoluk>().size() > 1) {
        eng::Destroy(eng::Ref<eng::Component>(this));
        return;
    }
    if (GameControl::oluMaterialS) gidecekRenk = GameControl::oluMaterialS->color();

    for (const eng::Ref<eng::MeshRenderer>& renderer :
         GetComponentsInChildren<eng::MeshRenderer>()) {
        std::shared_ptr<eng::Material> materyal = renderer->material();
        if (materyal && SolacakMateryalAdi(materyal->name())) yeniMeshler.push_back(renderer);
    }
    baslaZaman = eng::Time::time();
}

void RenkSoluk::Update() {
    if (eng::Time::time() - baslaZaman >= kSolmaSuresi) return;
    const float t = 2.0f * eng::Time::deltaTime();
    for (const eng::Ref<eng::MeshRenderer>& renderer : yeniMeshler) {
        // Pieces fall apart and die while fading; the rest go on.
        eng::MeshRenderer* r = renderer.get();
        if (!r) continue;
        std::shared_ptr<eng::Material> materyal = r->material();
        if (!materyal) continue;
        materyal->SetColor(eng::math::Lerp(materyal->color(), gidecekRenk, t));
    }
}

}  // namespace game
