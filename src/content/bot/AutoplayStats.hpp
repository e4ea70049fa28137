#pragma once

#include <cstdint>
#include <string>

namespace content {

// What one autoplay run did, for the one-line JSON report.
struct AutoplayStats {
    std::int64_t frames = 0;
    double sim_seconds = 0.0;   // game clock
    double wall_seconds = 0.0;  // real time the run took
    int enemies_killed = 0;
    int cuts = 0;                   // mesh cuts made
    int swipes = 0;                 // strokes the bot drew
    std::string state = "playing";  // "playing", "won" or "lost"
    int rounds = 1;                 // roofs played (a run with --frames restarts the roof)
    int stop = 0;                   // furthest camera stop reached in the run
    int stops = 0;                  // camera stops of the level (0 where the camera stays put)
    int level = 0;                  // the level played (0 outside the level scene)

    // {"frames":..,"sim_seconds":..,...} on one line.
    std::string ToJson() const;
};

}  // namespace content
