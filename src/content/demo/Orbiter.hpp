#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace content {

// Moves its object round a horizontal circle, bobbing up and down (something for a trail).
class Orbiter final : public eng::Component {
public:
    eng::Vec3 center{0.0f};
    float radius = 1.5f;
    float degreesPerSecond = 120.0f;
    float bob = 0.3f;

    void Update() override;

private:
    float angle_ = 0.0f;
};

}  // namespace content
