/*
 * Checks that the shipped advert configuration loads with well-formed values, and that a malformed
 * one is refused with a message giving the path of the bad value. File assembles the JSON, ErrorOf
 * turns the outcome of parsing and reading it into a string, and a table of cases compares the
 * start of that string.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ads/AdConfig.hpp"
#include "platform/data/DataError.hpp"
#include "platform/data/DataNode.hpp"

namespace {

using eng::AdConfig;

// Exactly 86 characters, the accepted length; the table also tries 85 and 87.
const std::string kKey(86, 'a');

// The arguments are spliced in without escaping, so they must not hold quotes or backslashes. The
// extra text lands after the ad_units object and therefore has to begin with its own comma.
std::string File(const std::string& key, const std::string& banner,
                 const std::string& interstitial = "0123456789abcdef",
                 const std::string& extra = "") {
    return R"({"sdk_key": ")" + key + R"(", "ad_units": {"banner": ")" + banner +
           R"(", "interstitial": ")" + interstitial + R"(", "rewarded": "fedcba9876543210"})" +
           extra + "}";
}

// Only a DataError becomes text. An exception of another type escapes and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        AdConfig::Read(eng::DataNode::Parse("ads.json", text));
    } catch (const eng::DataError& e) {
        return e.what();
    }
    return "accepted";
}

TEST(AdConfigTest, TheShippedConfigurationIsWellFormed) {
    const AdConfig c = AdConfig::Load();
    EXPECT_TRUE(AdConfig::IsSdkKey(c.sdkKey));
    for (const std::string& id : {c.bannerAdUnitId, c.interstitialAdUnitId, c.rewardedAdUnitId}) {
        EXPECT_TRUE(AdConfig::IsAdUnitId(id)) << id;
    }
}

TEST(AdConfigTest, AValueOfTheWrongFormIsRefusedNamingIt) {
    struct Case {
        std::string text;
        std::string error;  // start of the message; "accepted" when valid
    };
    // 40 + 4 + 42 = 86 characters, so this key tests the character set and not the length: dash,
    // underscore, digits and capitals pass, while a '+' at the same length is refused.
    const std::string mixedKey = std::string(40, 'Z') + "-_09" + std::string(42, 'q');
    const Case cases[] = {
        {File(kKey, "00112233aabbccdd"), "accepted"},
        {File(mixedKey, "00112233aabbccdd"), "accepted"},
        {File(std::string(85, 'a'), "00112233aabbccdd"), "ads.json: /sdk_key: expected 86"},
        {File(std::string(87, 'a'), "00112233aabbccdd"), "ads.json: /sdk_key: expected 86"},
        {File(std::string(85, 'a') + "+", "00112233aabbccdd"), "ads.json: /sdk_key: expected 86"},
        {File(kKey, "00112233AABBCCDD"), "ads.json: /ad_units/banner: expected 16 lower-case"},
        {File(kKey, "00112233aabbccd"), "ads.json: /ad_units/banner: expected 16 lower-case"},
        {File(kKey, "00112233aabbccdg"), "ads.json: /ad_units/banner: expected 16 lower-case"},
        {File(kKey, "00112233aabbccdd", "0x112233aabbccdd"),
         "ads.json: /ad_units/interstitial: expected 16"},
        {File(kKey, "00112233aabbccdd", "0123456789abcdef", R"(, "debug": true)"),
         "ads.json: /debug: unknown key"},
        {R"({"sdk_key": ")" + kKey + R"("})", "ads.json: /: missing required key \"ad_units\""},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace
