/*
 * Start writes both origins into the material once, so they stay put if the object moves later,
 * while Update writes the clock each frame.
 */
#include "effects/JellyClickReceiver.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace game {

void JellyClickReceiver::Start() {
    modelRenderer = GetComponent<eng::MeshRenderer>();
    eng::MeshRenderer* r = modelRenderer.get();
    if (!r) return;
    const std::shared_ptr<eng::Material> m = r->material();
    if (!m) return;
    m->SetVector("_ModelOrigin", eng::Vec4(transform()->position(), 0.0f));
    m->SetVector("_ImpactOrigin", eng::Vec4(r->bounds().center, 0.0f));
}

void JellyClickReceiver::Update() {
    eng::MeshRenderer* r = modelRenderer.get();
    if (!r) return;
    if (const std::shared_ptr<eng::Material> m = r->material()) {
        // Unscaled time keeps the wobble at its normal pace in slow motion; the factor advances
        // the shader clock by 1 every two real seconds.
        m->SetFloat("_ControlTime", eng::Time::unscaledTime() * 0.5f);
    }
}

}  // namespace game
