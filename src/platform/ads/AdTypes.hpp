#pragma once

#include <string>

namespace eng {

enum class AdFormat { Interstitial, Rewarded, Banner };

// What an advert network reports about an ad unit.
enum class AdEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Hidden,
    Clicked,
    Reward,  // rewarded adverts only; always before the Hidden of the same advert
};

// Error codes the networks report; the numbers follow common mediation conventions.
struct AdError {
    static constexpr int kNoFill = 204;
    static constexpr int kNetwork = -1009;
    static constexpr int kNotReady = -23;
    static constexpr int kDisplay = -4205;

    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label = "coins";
    int amount = 1;
};

struct AdNotification {
    AdFormat format = AdFormat::Interstitial;
    AdEvent event = AdEvent::Loaded;
    std::string adUnitId;
    AdError error;    // LoadFailed, DisplayFailed
    AdReward reward;  // Reward
};

const char* ToString(AdFormat format);
const char* ToString(AdEvent event);

}  // namespace eng
