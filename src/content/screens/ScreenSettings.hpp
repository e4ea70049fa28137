#pragma once

#include <string>
#include <vector>

namespace content {

// The screens' configuration: the store-page and privacy-policy addresses (data/links.json) and
// the layout and timing values of the screens (data/screens.json).
struct ScreenSettings {
    std::string storePage;
    std::string privacyPolicy;
    float safeTop = 110.0f;    // reference units kept free at the top when the device says nothing
    float safeBottom = 80.0f;  // and at the bottom
    float earningsSeconds = 1.0f;
    float barFillSeconds = 10.0f;
    // The level whose win completes each of the six reward-bar products, in order.
    std::vector<int> rewardBarLevels{5, 10, 15, 20, 30, 40};

    // Both files; a DataError names the file and the field on a bad value, and an address that
    // is not http(s) is refused there.
    static ScreenSettings Load();
};

}  // namespace content
