#pragma once

#include "platform/physics/Joint.hpp"

namespace eng {

// Pulls the anchor towards its rest place on the connected body (or in the world) with a
// spring and a damper, once it is further than maxDistance away (and pushes it back out
// when nearer than minDistance). Rotation is free. Implicit, so stiff springs stay stable.
class SpringJoint final : public Joint {
public:
    float spring() const { return spring_; }
    void SetSpring(float spring);
    float damper() const { return damper_; }
    void SetDamper(float damper);
    float minDistance() const { return minDistance_; }
    float maxDistance() const { return maxDistance_; }
    void SetDistances(float minDistance, float maxDistance);

    // Physics internals.
    void Build(detail::JointState& state) override;
    void BeforeStep(detail::JointState& state, float step) override;

private:
    float spring_ = 10.0f;
    float damper_ = 0.2f;
    float minDistance_ = 0.0f;
    float maxDistance_ = 0.0f;
};

}  // namespace eng
