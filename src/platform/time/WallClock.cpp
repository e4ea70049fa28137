/*
 * Gives the system time unless the running engine holds a WallClock, in which case the time
 * follows the engine's real clock.
 */
#include "platform/time/WallClock.hpp"

#include "platform/loop/Engine.hpp"

namespace eng {

WallClock::TimePoint WallClock::Now() {
    if (Engine::Exists()) {
        if (const WallClock* simulated = Engine::Current().FindSystem<WallClock>()) {
            // With Simulate called at real time 5 s, a call at 12.5 s returns the start plus 7.5
            // s.
            const double seconds =
                Engine::Current().clocks().realTime - simulated->realTimeAtStart_;
            return simulated->start_ +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(seconds));
        }
    }
    return std::chrono::system_clock::now();
}

void WallClock::Simulate(TimePoint start) {
    Engine& engine = Engine::Current();
    WallClock& clock = engine.System<WallClock>();
    clock.start_ = start;
    clock.realTimeAtStart_ = engine.clocks().realTime;
}

}  // namespace eng
