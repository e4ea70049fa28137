/*
 * Overwrites the body's vertical speed on each physics step and leaves its sideways motion alone,
 * so the kick wins over gravity while the component lives.
 */
#include "effects/YukariOtele.hpp"

#include "platform/scene/SceneApi.hpp"
#include "platform/time/Time.hpp"

namespace game {

void YukariOtele::Start() {
    rb = GetComponent<eng::Body>();
    eng::Destroy(eng::Ref<eng::Component>(this), kOmur);
}

void YukariOtele::FixedUpdate() {
    eng::Body* body = rb.get();
    if (!body) return;
    eng::Vec3 v = body->velocity();
    v.y = kuvvet;
    body->SetVelocity(v);
    // From the default 10, the 0.05 s lifetime takes off only about 2, so the timed removal in
    // Start normally comes first.
    if (kuvvet < 0.0f) eng::Destroy(eng::Ref<eng::Component>(this));
    kuvvet -= kYavaslama * eng::Time::fixedDeltaTime();
}

}  // namespace game
