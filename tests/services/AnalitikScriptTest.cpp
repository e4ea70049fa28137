/*
 * Calls the analytics functions directly and checks what reaches the recording sink that the
 * ReklamSahnesi constructor installs. No scene is loaded, so the log holds just the events a test
 * sends. The first test walks a table of calls and compares name, key order, value types and the
 * flush that follows. The second changes the forced network state between calls and reads the
 * connection value of the newest event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/AnalitikScript.hpp"
#include "services/ReklamSahnesi.hpp"

namespace {

using services_test::ReklamSahnesi;

// "key:int" / "key:string" for each parameter, in order.
std::vector<std::string> Anahtarlar(const eng::AnalyticsEvent& olay) {
    std::vector<std::string> out;
    for (const auto& [k, v] : olay.parameters.items()) {
        // An int32 is marked ":int" and whatever else the variant holds ":string", so level_number
        // = 3 becomes "level_number:int".
        out.push_back(k + (std::holds_alternative<std::int32_t>(v) ? ":int" : ":string"));
    }
    return out;
}

TEST(AnalitikScriptTest, EveryEventHasItsKeysInOrderWithTheirTypesAndIsFlushedAtOnce) {
    ReklamSahnesi s;
    using game::AnalitikScript;
    struct Durum {
        std::function<void()> gonder;
        const char* ad;
        std::vector<std::string> anahtarlar;
    };
    const Durum durumlar[] = {
        {[] { AnalitikScript::LevelStarted(3, "Roofs", 7, 2); },
         "level_start",
         {"level_number:int", "level_name:string", "level_count:int", "level_diff:int"}},
        {[] { AnalitikScript::LevelFinished(3, "Roofs", 7, 2, 1, "win", 48, 100); },
         "level_finish",
         {"level_number:int", "level_name:string", "level_count:int", "level_diff:int",
          "continue:int", "result:string", "time:int", "progress:int"}},
        {[] {
             // The row expects a connection key that the call does not pass: ReklamVeri adds it
             // itself.
             AnalitikScript::ReklamVeri("video_ads_started", "interstitial", "level_finish",
                                        "start");
         },
         "video_ads_started",
         {"ad_type:string", "placement:string", "result:string", "connection:string"}},
        {[] { AnalitikScript::OdulluIzledi("revive", "watched", 3); },
         "video_ads_watch",
         {"ad_type:string", "placement:string", "result:string", "connection:string",
          "level_number:int"}},
        {[] { AnalitikScript::SkinAcildi(3, "Katana", "Rare"); },
         "skin_unlock",
         {"level:int", "name:string", "rarity:string"}},
        {[] { AnalitikScript::RateUs(0); }, "rate_us", {"rate_result:int"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The rows share one log, so it is emptied before each call; otherwise olaylar[0] would
        // still be the first row's event.
        s.kayit->Temizle();
        d.gonder();
        ASSERT_EQ(s.kayit->olaylar.size(), 1u);
        EXPECT_EQ(s.kayit->olaylar[0].name, d.ad);
        EXPECT_EQ(Anahtarlar(s.kayit->olaylar[0]), d.anahtarlar);
        EXPECT_EQ(s.kayit->sira, (std::vector<std::string>{d.ad, "flush"}));
    }
    // Reads what the loop's final pass left in the log, so the rate_us row has to stay last in the
    // table.
    const auto& izleme = s.kayit->olaylar[0].parameters;  // rate_us
    EXPECT_EQ(std::get<std::int32_t>(*izleme.Find("rate_result")), 0);
}

TEST(AnalitikScriptTest, ConnectionFollowsTheDeviceAtTheMomentOfTheEvent) {
    ReklamSahnesi s;
    // Looks up the newest event at each call, so an event must have been sent first.
    const auto baglanti = [&] {
        return std::get<std::string>(*s.kayit->olaylar.back().parameters.Find("connection"));
    };
    game::AnalitikScript::OdulluIzledi("common", "failed", 2);
    EXPECT_EQ(baglanti(), "on");
    eng::Reachability::Force(eng::NetworkReachability::NotReachable);
    game::AnalitikScript::ReklamVeri("video_ads_available", "rewarded", "common", "not_available");
    EXPECT_EQ(baglanti(), "off");
    // Mobile data counts as connected, just like the local network the constructor forces.
    eng::Reachability::Force(eng::NetworkReachability::ViaCarrierDataNetwork);
    game::AnalitikScript::OdulluIzledi("common", "failed", 2);
    EXPECT_EQ(baglanti(), "on");
}

}  // namespace
