#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace content {

// Turns its object at a steady rate about a local axis.
class Spinner final : public eng::Component {
public:
    eng::Vec3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 45.0f;

    void Update() override;
};

}  // namespace content
