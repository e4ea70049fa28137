#pragma once

namespace eng {

// How a force or torque given to a Body is applied.
enum class ForceMode {
    Force,           // continuous, in newtons; acts over the next physics step
    Acceleration,    // continuous, ignores mass
    Impulse,         // instant change of momentum
    VelocityChange,  // instant change of velocity, ignores mass
};

}  // namespace eng
