#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// How the simulated advert network behaves. The defaults are in the range real mediation
// reports for a casual game: most requests fill within a second or two, a few fail.
struct SimulatedAdSettings {
    float fill = 0.9f;        // share of requests that get an advert
    float latencyMin = 0.5f;  // seconds from a load to its answer
    float latencyMax = 2.0f;
    float failLoad = 0.05f;             // share of requests lost to a network error
    float failShow = 0.02f;             // share of shows that fail to display
    float length = 15.0f;               // seconds an advert plays
    float skipAfter = 5.0f;             // an interstitial's close button appears after this
    float bannerRefresh = 30.0f;        // a shown banner loads a new advert this often
    float autoClose = -1.0f;            // >= 0: close this long after the end without a tap
    std::optional<std::uint64_t> seed;  // none: drawn from the game's random source

    // "fill=0.9,latency=0.5-2,fail-load=0.1,fail-show=0,length=15,skip=5,refresh=30,
    // auto-close=1,seed=7"; keys may come in any order and any subset. Throws
    // std::invalid_argument naming the bad part.
    static SimulatedAdSettings Parse(const std::string& text);
    std::string ToString() const;
};

}  // namespace eng
