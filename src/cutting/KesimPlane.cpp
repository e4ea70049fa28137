/*
 * Places one small sliceable panel at the position of each enemy in its list, after adding the
 * scene's tagged enemies to that list; it does nothing until UIKontrol::basladi is set.
 */
#include "cutting/KesimPlane.hpp"

#include "platform/math/MathUtil.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/scene/Transform.hpp"
#include "ui/UIKontrol.hpp"

namespace game {

void KesimPlane::PlaneUret() {
    if (!UIKontrol::basladi) return;
    for (const eng::Ref<eng::SceneObject>& rakip : eng::FindObjectsWithTag("Rakip")) {
        rakipler.push_back(rakip);
    }
    // The enemies are recorded before this check, so a call without a valid template still fills
    // the list.
    if (!kesimPlaneSablon.valid()) return;
    for (const eng::Ref<eng::SceneObject>& rakip : rakipler) {
        const eng::SceneObject* r = rakip.get();
        if (!r) continue;  // an enemy already gone
        eng::Ref<eng::SceneObject> panel = eng::Instantiate(
            kesimPlaneSablon, r->transform()->position(), eng::math::Euler(90.0f, 180.0f, 0.0f));
        panel->transform()->SetLocalScale(eng::Vec3(kPanelOlcegi));
        panel->SetTag("KesimPaneli");
        if (eng::MeshRenderer* mr = panel->GetComponent<eng::MeshRenderer>().get()) {
            mr->SetEnabled(true);
        }
    }
}

}  // namespace game
