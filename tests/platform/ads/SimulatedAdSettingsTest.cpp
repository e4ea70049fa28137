/*
 * Checks the text form of the simulated advert settings: listed keys override the defaults,
 * unlisted ones keep them, and a bad part raises invalid_argument with that part quoted in the
 * message.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ads/SimulatedAdSettings.hpp"

namespace {

using eng::SimulatedAdSettings;

TEST(SimulatedAdSettingsTest, ParsesAnySubsetOfKeysOverTheDefaults) {
    const SimulatedAdSettings d;
    EXPECT_GT(d.fill, 0.5f);
    EXPECT_LT(d.latencyMin, d.latencyMax);

    // The space after the first comma is deliberate input; parsing has to tolerate it.
    const auto s = SimulatedAdSettings::Parse(
        "fill=0.9, latency=0.5-2,fail-load=0.1,fail-show=0,length=6,skip=3,refresh=20,"
        "auto-close=1,seed=42");
    EXPECT_FLOAT_EQ(s.fill, 0.9f);
    EXPECT_FLOAT_EQ(s.latencyMin, 0.5f);
    EXPECT_FLOAT_EQ(s.latencyMax, 2.0f);
    EXPECT_FLOAT_EQ(s.failLoad, 0.1f);
    EXPECT_FLOAT_EQ(s.failShow, 0.0f);
    EXPECT_FLOAT_EQ(s.length, 6.0f);
    EXPECT_FLOAT_EQ(s.skipAfter, 3.0f);
    EXPECT_FLOAT_EQ(s.bannerRefresh, 20.0f);
    EXPECT_FLOAT_EQ(s.autoClose, 1.0f);
    EXPECT_EQ(s.seed, 42u);
    // Going through text twice shows that Parse accepts what ToString writes and loses nothing
    // that ToString prints.
    EXPECT_EQ(SimulatedAdSettings::Parse(s.ToString()).ToString(), s.ToString());

    // A single latency number sets both ends of the range.
    const auto one = SimulatedAdSettings::Parse("latency=10,fail-load=1");
    EXPECT_FLOAT_EQ(one.latencyMin, 10.0f);
    EXPECT_FLOAT_EQ(one.latencyMax, 10.0f);
    EXPECT_FLOAT_EQ(one.fill, d.fill);
    // An omitted seed stays unset and does not fall back to some fixed number.
    EXPECT_FALSE(one.seed.has_value());
}

TEST(SimulatedAdSettingsTest, ABadPartIsRefusedNamingIt) {
    // Each row pairs an input with the quoted part its message must contain. The '-' in latency=-1
    // must not be taken for a range separator that makes the value acceptable.
    const char* bad[][2] = {
        {"fill=2", "'fill=2'"},           {"fill=abc", "'fill=abc'"},
        {"latency=3-1", "'latency=3-1'"}, {"latency=-1", "'latency=-1'"},
        {"length", "'length'"},           {"speed=3", "'speed=3'"},
        {"seed=-4", "'seed=-4'"},         {"fail-load=nan", "'fail-load=nan'"},
    };
    for (const auto& [text, named] : bad) {
        try {
            SimulatedAdSettings::Parse(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

}  // namespace
