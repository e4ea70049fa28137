/*
 * Sets a uniform scale from the game clock each frame, replacing the object's own.
 */
#include "effects/TapToStart.hpp"

#include <cmath>

#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace game {

float TapToStart::Olcek(float zaman) {
    // The scale stays between 0.96875 and 1.03125.
    return std::sin(zaman * 6.0f) * 0.03125f + 1.0f;
}

void TapToStart::Update() {
    const float s = Olcek(eng::Time::time());
    transform()->SetLocalScale(eng::Vec3(s));
}

}  // namespace game
