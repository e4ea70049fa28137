/*
 * Casts a ray from the main camera through the pointer and restarts the jelly only when the
 * collider it reports sits on this very object.
 */
#include "content/effects/JellyTap.hpp"

#include "cutting/JellyKesim.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/Ray.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/render/Camera.hpp"

namespace content {

void JellyTap::Update() {
    if (!eng::Input::PointerDown()) return;
    const eng::Ref<eng::Camera> camera = eng::Camera::main();
    if (!camera) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(eng::Input::PointerPosition()),
                               eng::Physics::kInfinity, hit)) {
        return;
    }
    // A collider on a child object would not match, since the hit's own object is compared.
    if (hit.collider && hit.collider->gameObject() == gameObject()) {
        if (game::JellyKesim* jelly = GetComponent<game::JellyKesim>().get()) jelly->HareketBasla();
    }
}

}  // namespace content
