/*
 * Makes the first box in Start, remembers its position as home, then checks at intervals whether
 * to make another. Unscaled time keeps the checks at their usual pace during slow motion.
 */
#include "content/effects/BoxRefill.hpp"

#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace content {

void BoxRefill::Start() {
    if (make) current_ = make();
    if (eng::SceneObject* box = current_.get()) home_ = box->transform()->position();
}

void BoxRefill::Update() {
    wait_ -= eng::Time::unscaledDeltaTime();
    if (wait_ > 0.0f || !make) return;
    wait_ = checkEvery;
    const eng::SceneObject* box = current_.get();
    if (box && glm::distance(box->transform()->position(), home_) < maxDrift) return;
    current_ = make();
}

}  // namespace content
