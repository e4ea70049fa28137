/*
 * Loads the advert settings and checks their form before handing them over. Load fetches the data
 * file and passes its root to Read, which checks the key set, then the SDK key, then each ad unit
 * through AdUnit. A bad value is reported on the node it came from.
 */
#include "platform/ads/AdConfig.hpp"

#include <algorithm>

#include "platform/data/DataFiles.hpp"
#include "platform/data/DataNode.hpp"

namespace eng {

namespace {

// Explicit ASCII ranges keep the test independent of the locale and well defined for negative char
// values.
bool KeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

bool LowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

std::string AdUnit(const DataNode& units, const char* key) {
    const DataNode node = units[key];
    std::string id = node.String();
    // The id is returned straight after this check, so refusing a bad one relies on Fail throwing.
    if (!AdConfig::IsAdUnitId(id)) node.Fail("expected 16 lower-case hexadecimal digits");
    return id;
}

}  // namespace

bool AdConfig::IsSdkKey(const std::string& text) {
    return text.size() == kSdkKeyLength && std::all_of(text.begin(), text.end(), KeyChar);
}

bool AdConfig::IsAdUnitId(const std::string& text) {
    return text.size() == kAdUnitIdLength && std::all_of(text.begin(), text.end(), LowerHex);
}

AdConfig AdConfig::Load() {
    return Read(DataFiles::Load(kFile));
}

AdConfig AdConfig::Read(const DataNode& root) {
    root.OnlyKeys({"sdk_key", "ad_units"});
    AdConfig config;
    const DataNode key = root["sdk_key"];
    config.sdkKey = key.String();
    if (!IsSdkKey(config.sdkKey)) {
        key.Fail("expected 86 characters of letters, digits, '-' and '_'");
    }
    const DataNode units = root["ad_units"];
    units.OnlyKeys({"banner", "interstitial", "rewarded"});
    config.bannerAdUnitId = AdUnit(units, "banner");
    config.interstitialAdUnitId = AdUnit(units, "interstitial");
    config.rewardedAdUnitId = AdUnit(units, "rewarded");
    return config;
}

}  // namespace eng
