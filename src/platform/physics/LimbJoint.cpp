#include "platform/physics/LimbJoint.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/BodyState.hpp"
#include "platform/physics/detail/JointState.hpp"

namespace eng {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Spans of (nearly) zero make the cone solver divide by them.
float Span(float degrees) {
    return std::clamp(std::abs(degrees), 1.0f, 180.0f) * kDegrees;
}

void Apply(const detail::JointState* state, float twist, float swing1, float swing2) {
    if (!state || !state->constraint) return;
    auto* c = static_cast<btConeTwistConstraint*>(state->constraint.get());
    // Bullet's first swing span turns about the frame's z, the second about its y.
    c->setLimit(Span(swing2), Span(swing1), Span(twist), 1.0f, 0.3f, 1.0f);
}

}  // namespace

void LimbJoint::SetTwistLimit(float degrees) {
    if (!std::isfinite(degrees)) return;
    twist_ = std::abs(degrees);
    Apply(state(), twist_, swing1_, swing2_);
}

void LimbJoint::SetSwingLimits(float swing1Degrees, float swing2Degrees) {
    if (!std::isfinite(swing1Degrees) || !std::isfinite(swing2Degrees)) return;
    swing1_ = std::abs(swing1Degrees);
    swing2_ = std::abs(swing2Degrees);
    Apply(state(), twist_, swing1_, swing2_);
}

void LimbJoint::Build(detail::JointState& state) {
    state.constraint = std::make_unique<btConeTwistConstraint>(state.rigidA(), state.rigidB(),
                                                               state.FrameA(), state.FrameB());
    Apply(&state, twist_, swing1_, swing2_);
}

}  // namespace eng
