#pragma once

#include "platform/scene/Component.hpp"

namespace game {

// A slow-motion control: a slow-down drops time to `slowdownFactor`, and time climbs back to
// normal over `slowdownLength` real seconds.
class SlowMo : public eng::Component {
public:
    float slowdownFactor = 0.05f;
    float slowdownLength = 2.0f;

    void Update() override;

    void DoSlowmotion();
};

}  // namespace game
