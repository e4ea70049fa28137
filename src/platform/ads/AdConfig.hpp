#pragma once

#include <string>

namespace eng {

class DataNode;

// The advert configuration of data/ads.json: the SDK key and the ad unit of each format.
// Reading refuses a value of the wrong form with a DataError naming the file and the key.
struct AdConfig {
    static constexpr const char* kFile = "ads.json";
    static constexpr std::size_t kSdkKeyLength = 86;
    static constexpr std::size_t kAdUnitIdLength = 16;

    std::string sdkKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;

    static AdConfig Load();  // the data file (embedded, or the --data-path folder)
    static AdConfig Read(const DataNode& root);

    static bool IsSdkKey(const std::string& text);
    static bool IsAdUnitId(const std::string& text);
};

}  // namespace eng
