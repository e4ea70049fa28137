/*
 * Counts frame time down and, once it runs out, gives the body beside it an impulse.
 */
#include "content/effects/SpringKick.hpp"

#include "platform/physics/Body.hpp"
#include "platform/time/Time.hpp"

namespace content {

void SpringKick::Update() {
    wait_ -= eng::Time::deltaTime();
    if (wait_ > 0.0f) return;
    // Restarts from the full interval, so any overshoot is dropped and not carried over.
    wait_ = every;
    if (eng::Body* body = GetComponent<eng::Body>().get()) {
        body->AddForce(impulse, eng::ForceMode::Impulse);
    }
}

}  // namespace content
