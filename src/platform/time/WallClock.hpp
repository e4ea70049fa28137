#pragma once

#include <chrono>

#include "platform/loop/EngineSystem.hpp"

namespace eng {

// The calendar clock, for what must span scene loads and restarts (the advert cool-down).
// A reproducible run replaces it with a simulated one that starts at a fixed moment and moves
// with the engine's real frame time, so the same inputs give the same run on any machine.
class WallClock final : public EngineSystem {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The system clock, or the running engine's simulated one.
    static TimePoint Now();
    // From now on the running engine's wall time is `start` plus its real frame time.
    static void Simulate(TimePoint start);

private:
    TimePoint start_{};
    double realTimeAtStart_ = 0.0;
};

}  // namespace eng
