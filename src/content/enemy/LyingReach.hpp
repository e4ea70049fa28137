#pragma once

#include "platform/scene/Component.hpp"

namespace eng {
class Collider;
}

namespace content {

// Switches on a wider collider on the enemy's root while the enemy lies (its pelvis tipped
// past `angle` from upright), so the root touches the roof it lies on even when legs and
// shoulders prop it up, and the lying-down death can happen. Standing, the collider is off
// and leaves the gait's body unchanged.
class LyingReach : public eng::Component {
public:
    eng::Ref<eng::Collider> reach;
    float angle = 55.0f;       // degrees: lying from here
    float standAngle = 35.0f;  // degrees: standing again below this

    void FixedUpdate() override;
};

}  // namespace content
