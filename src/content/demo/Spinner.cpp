/*
 * Scales the turn by the frame's time, so the rate does not depend on the frame rate.
 */
#include "content/demo/Spinner.hpp"

#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace content {

void Spinner::Update() {
    transform()->Rotate(axis, degreesPerSecond * eng::Time::deltaTime());
}

}  // namespace content
