#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"

namespace content {

// Drops a heavy ball somewhere over an area every few seconds (the carpet's wake-up call).
class BallDrop : public eng::Component {
public:
    eng::Prefab ball;
    eng::Vec3 center{0.0f};
    eng::Vec2 halfSize{1.0f};
    float height = 3.0f;
    float every = 2.5f;
    float lifetime = 6.0f;

    void Update() override;

private:
    float wait_ = 1.0f;
};

}  // namespace content
