#pragma once

#include "platform/physics/Joint.hpp"

namespace eng {

// Ball joint with a cone and twist limit, for limbs: the anchors stay together, the body may
// twist about the joint axis within +-twistLimit and swing within swing1Limit about the
// secondary axis and swing2Limit about the third axis (degrees).
class LimbJoint final : public Joint {
public:
    float twistLimit() const { return twist_; }
    void SetTwistLimit(float degrees);
    float swing1Limit() const { return swing1_; }
    float swing2Limit() const { return swing2_; }
    void SetSwingLimits(float swing1Degrees, float swing2Degrees);

    // Physics internals.
    void Build(detail::JointState& state) override;

private:
    float twist_ = 45.0f;
    float swing1_ = 45.0f;
    float swing2_ = 45.0f;
};

}  // namespace eng
