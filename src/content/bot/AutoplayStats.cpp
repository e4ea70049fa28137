/*
 * Formats the run statistics as a single JSON line in a fixed stack buffer.
 */
#include "content/bot/AutoplayStats.hpp"

#include <cstdio>

namespace content {

std::string AutoplayStats::ToJson() const {
    char buffer[320];
    // The state text goes in unescaped, so it must stay free of quotes and backslashes.
    std::snprintf(buffer, sizeof buffer,
                  "{\"frames\":%lld,\"sim_seconds\":%.3f,\"wall_seconds\":%.3f,"
                  "\"enemies_killed\":%d,\"cuts\":%d,\"swipes\":%d,\"rounds\":%d,\"state\":\"%s\","
                  "\"stop\":%d,\"stops\":%d,\"level\":%d}",
                  static_cast<long long>(frames), sim_seconds, wall_seconds, enemies_killed, cuts,
                  swipes, rounds, state.c_str(), stop, stops, level);
    return buffer;
}

}  // namespace content
