#pragma once

#include <cstdint>

namespace eng {

// Read-only view of the engine clocks, plus the two globals the game writes: the time scale and
// the physics step length. Values come from the current Engine.
class Time {
public:
    static float deltaTime();          // scaled frame time; the step length inside FixedUpdate
    static float unscaledDeltaTime();  // real frame time, capped at 1/3 s
    static float time();               // game clock (fixed clock inside FixedUpdate)
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
    static bool inFixedStep();
};

}  // namespace eng
