/*
 * Adds to an angle each frame and sets an absolute position from it, so other moves of the object
 * are overwritten.
 */
#include "content/demo/Orbiter.hpp"

#include <cmath>

#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace content {

void Orbiter::Update() {
    angle_ += glm::radians(degreesPerSecond) * eng::Time::deltaTime();
    // The doubled angle makes two bobs per turn.
    transform()->SetPosition(center + eng::Vec3(std::cos(angle_) * radius,
                                                std::sin(angle_ * 2.0f) * bob,
                                                std::sin(angle_) * radius));
}

}  // namespace content
