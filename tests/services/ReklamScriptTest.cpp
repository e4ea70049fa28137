/*
 * Covers start-up, the interstitial rule at a level end, the retry delays of failed loads, and the
 * banner events. Tests drive ReklamGoster directly or through SeviyeSonu, then compare the
 * scripted network's call log, the reported events and a counter in the follow-up. reklamZamani
 * and finishMetot are static and outlive a scene, so the ReklamSahnesi constructor resets them;
 * tests move reklamZamani themselves to end or start a cool-down without waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "services/ReklamSahnesi.hpp"

namespace {

using eng::AdFormat;
using Show = eng::ScriptedAdNetwork::ShowScript;
using services_test::ReklamSahnesi;

// Counts the requests to show an interstitial since the scene object was made, across reloads and
// including those that fail to display.
int Gosterilen(ReklamSahnesi& s) {
    return static_cast<int>(s.ag().CallsOf("show", AdFormat::Interstitial).size());
}

TEST(ReklamScriptTest, StartUpGivesTheKeyCreatesAndShowsTheBannerAndLoadsBothFormats) {
    ReklamSahnesi s;
    s.Yukle(1);
    std::vector<std::string> cagrilar;
    for (const auto& c : s.ag().calls()) {
        // The comparison is exact, so "banner show" stays in the list and just the full-screen
        // "show" calls are dropped.
        if (c.what != "show") cagrilar.push_back(c.what + " " + eng::ToString(c.format));
    }
    // The order matters as well as the set: the SDK is initialized before anything else, and the
    // banner is created before it is shown.
    EXPECT_EQ(cagrilar, (std::vector<std::string>{"initialize interstitial", "banner create banner",
                                                  "load interstitial", "load rewarded",
                                                  "banner show banner"}));
    const eng::AdConfig ayarlar = eng::AdConfig::Load();
    // Without consent the first call is the initialize call, which carries the key in its detail.
    EXPECT_EQ(s.ag().calls().front().detail, ayarlar.sdkKey);
    EXPECT_EQ(s.ag().CallsOf("load", AdFormat::Interstitial)[0].adUnitId,
              ayarlar.interstitialAdUnitId);
    EXPECT_EQ(s.ag().CallsOf("load", AdFormat::Rewarded)[0].adUnitId, ayarlar.rewardedAdUnitId);
    EXPECT_EQ(s.ag().CallsOf("banner show", AdFormat::Banner)[0].adUnitId, ayarlar.bannerAdUnitId);
    EXPECT_TRUE(eng::AdSdk::Current().initialized());
    EXPECT_FALSE(s.ag().consent()) << "no consent before the privacy notice is accepted";
}

TEST(ReklamScriptTest, AnAcceptedPrivacyNoticeIsToldToTheSdkBeforeItStartsOnEveryLaunch) {
    ReklamSahnesi s;
    // Has to come after the constructor, which reopens the settings, and before Yukle, which
    // starts the controllers.
    eng::StoredSettings::Instance().SetInt(game::Anahtarlar::GDPR, 1);
    s.Yukle(2);
    // Stops the test here if the log is too short for the two lookups that follow.
    ASSERT_GE(s.ag().calls().size(), 2u);
    EXPECT_EQ(s.ag().calls()[0].what, "consent granted");
    EXPECT_EQ(s.ag().calls()[1].what, "initialize");
}

TEST(ReklamScriptTest, OnLevelOneTheSceneReloadsAtOnceWithoutAnAdvertOrAnEvent) {
    ReklamSahnesi s;
    s.Yukle(1);
    int calisma = 0;
    s.SeviyeSonu(&calisma);
    EXPECT_EQ(calisma, 1) << "the follow-up runs inside ReklamGoster";
    s.host.RunFrames(1);
    // One build from Yukle and one from the reload that the follow-up asked for.
    EXPECT_EQ(s.kurulum, 2);
    EXPECT_EQ(Gosterilen(s), 0);
    EXPECT_TRUE(s.kayit->Reklamlar().empty());
}

TEST(ReklamScriptTest, TwoLevelEndsWithinTheCoolDownShowOneInterstitial) {
    ReklamSahnesi s;
    s.Yukle(2);
    int calisma = 0;
    s.SeviyeSonu(&calisma);
    EXPECT_EQ(calisma, 0) << "waits for the advert";
    s.host.RunFrames(3);
    EXPECT_EQ(calisma, 1);
    // Lets the reloaded scene ask for its adverts and receive them, so that the cool-down and not
    // a missing advert decides the next level end.
    s.host.RunFrames(3);
    s.SeviyeSonu(&calisma);
    // The second follow-up runs inside SeviyeSonu, as no advert is waited for.
    EXPECT_EQ(calisma, 2);
    s.host.RunFrames(3);
    EXPECT_EQ(Gosterilen(s), 1);
    EXPECT_EQ(s.kayit->Reklamlar("interstitial"),
              (std::vector<std::string>{"video_ads_available:interstitial/level_finish/success",
                                        "video_ads_started:interstitial/level_finish/start",
                                        "video_ads_watch:interstitial/level_finish/watched"}));
    // Once the cool-down has passed, the next level end shows one again.
    game::GameControl::reklamZamani -= std::chrono::seconds(31);
    s.SeviyeSonu(&calisma);
    // No frame has run since the level end: ReklamGoster asks the network to show the advert
    // before it returns.
    EXPECT_EQ(Gosterilen(s), 2);
}

TEST(ReklamScriptTest, FailedLoadsBackOffTwoFourEightSixteenThirtyTwoThenSixtyFourSeconds) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(eng::ToString(format));
        ReklamSahnesi yeni;
        // Set before Yukle so that the very first load fails too. Eight failing loads give seven
        // gaps to measure.
        yeni.ag().FailNextLoads(format, 8);
        yeni.Yukle(3);
        // The loads fall at about 0, 2, 6, 14, 30, 62, 126 and 190 s. The sum is 191 s, one second
        // past the eighth load and well before a ninth, which would come 64 s after it.
        yeni.host.RunSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
        const auto yuklemeler = yeni.ag().CallsOf("load", format);
        ASSERT_EQ(yuklemeler.size(), 8u);
        const double beklenen[] = {2, 4, 8, 16, 32, 64, 64};
        // Compares neighbouring loads, so i + 1 reaches index 7; the size check above keeps that
        // in range.
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_NEAR(yuklemeler[i + 1].time - yuklemeler[i].time, beklenen[i], 0.05)
                << "retry " << i + 1;
        }
    }
}

TEST(ReklamScriptTest, ASuccessfulLoadResetsTheBackOff) {
    ReklamSahnesi s;
    s.ag().FailNextLoads(AdFormat::Interstitial, 3);
    s.Yukle(3);
    // Loads at about 0, 2 and 6 s fail and the one at 14 s succeeds, all within these 15 s.
    s.host.RunSeconds(2 + 4 + 8 + 1);  // the fourth load succeeds
    s.ag().FailNextLoads(AdFormat::Interstitial, 1);
    s.servisler.reklam->LoadInterstitial();
    // Long enough for a 2 s retry but not for a 16 s one. Without the reset there would be 5 loads
    // instead of 6, and the size check would stop the test.
    s.host.RunSeconds(3);
    const auto yuklemeler = s.ag().CallsOf("load", AdFormat::Interstitial);
    ASSERT_EQ(yuklemeler.size(), 6u);
    EXPECT_NEAR(yuklemeler[5].time - yuklemeler[4].time, 2.0, 0.05) << "not 16 s";
}

TEST(ReklamScriptTest, EveryBannerLoadSendsAWatchEvent) {
    ReklamSahnesi s;
    s.Yukle(1);
    s.host.RunFrames(2);
    EXPECT_EQ(s.kayit->Reklamlar(), std::vector<std::string>{});  // the load came at Yukle
    // Yukle empties the log after the start-up banner has loaded, so a second banner load is
    // caused by hand to get an event to look at.
    eng::AdSdk::Current().ShowBanner(eng::AdConfig::Load().bannerAdUnitId);
    s.host.RunFrames(2);
    EXPECT_EQ(s.kayit->Reklamlar(),
              std::vector<std::string>{"video_ads_watch:banner/level_start/watched"});
    const auto& olay = s.kayit->olaylar.back();
    EXPECT_EQ(std::get<std::string>(*olay.parameters.Find("connection")), "on");
}

// The follow-up handed to ReklamGoster runs exactly once, however the advert goes.
TEST(ReklamScriptTest, TheFollowUpRunsExactlyOnceOnEveryPath) {
    // An empty hazirla or sonra means there is nothing to do at that point; the loop tests both
    // before calling them. The event list is the full list for the row, and an empty one means
    // that no advert event at all may be sent.
    struct Durum {
        const char* ad;
        int level;
        std::function<void(ReklamSahnesi&)> hazirla;  // before the level end
        std::function<void(ReklamSahnesi&)> sonra;    // right after it
        std::vector<std::string> olaylar;
    };
    const std::string available = "video_ads_available:interstitial/level_finish/";
    const std::string started = "video_ads_started:interstitial/level_finish/start";
    const std::string watch = "video_ads_watch:interstitial/level_finish/";
    const Durum durumlar[] = {
        {"ready and watched", 2, {}, {}, {available + "success", started, watch + "watched"}},
        {"not ready",
         2,
         [](ReklamSahnesi& r) { r.ag().SetReady(AdFormat::Interstitial, false); },
         {},
         {available + "not_available"}},
        {"fails to display",
         2,
         [](ReklamSahnesi& r) { r.ag().ScriptNextShow(AdFormat::Interstitial, Show::FailDisplay); },
         {},
         {available + "success", started, watch + "failed"}},
        {"a load fails while it is pending",
         2,
         [](ReklamSahnesi& r) { r.ag().ScriptNextShow(AdFormat::Interstitial, Show::Hold); },
         [](ReklamSahnesi& r) {
             // Hold keeps the advert open with the follow-up still pending. The failed load then
             // runs the follow-up and reports "failed", and the later close must neither run it
             // again nor add a "watched" event.
             r.ag().FailNextLoads(AdFormat::Interstitial, 1);
             r.servisler.reklam->LoadInterstitial();
             r.host.RunFrames(2);
             r.ag().Finish(Show::Complete);  // the advert then closes: nothing more may run
         },
         {available + "success", started, watch + "failed"}},
        {"cool-down",
         2,
         [](ReklamSahnesi&) { game::GameControl::reklamZamani = std::chrono::system_clock::now(); },
         {},
         {}},
        {"level 1", 1, {}, {}, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ReklamSahnesi r;
        r.Yukle(d.level);
        // Runs after Yukle, since the first adverts load in there and would otherwise use up or
        // undo the preparation.
        if (d.hazirla) d.hazirla(r);
        int calisma = 0;
        // Calls ReklamGoster with a bare counter instead of SeviyeSonu, so no scene reload mixes
        // its banner event into the list.
        game::ReklamScript::ReklamGoster([&calisma] { ++calisma; });
        if (d.sonra) d.sonra(r);
        r.host.RunFrames(5);
        EXPECT_EQ(calisma, 1);
        EXPECT_EQ(r.kayit->Reklamlar(), d.olaylar);
        // The stored follow-up is static; one left behind could run in a later scene.
        EXPECT_FALSE(game::ReklamScript::finishMetot);
    }
}

TEST(ReklamScriptTest, FailuresAndClosedAdvertsRestartTheCoolDown) {
    ReklamSahnesi s;
    s.Yukle(2);
    s.ag().ScriptNextShow(AdFormat::Interstitial, Show::FailDisplay);
    s.SeviyeSonu();
    s.host.RunFrames(3);
    EXPECT_FALSE(game::ReklamScript::ReklamCoolDownBitti());
    // An empty time point is far in the past, so the cool-down counts as over again. The second
    // check then depends on the failed load alone and not on the display failure before it.
    game::GameControl::reklamZamani = {};
    s.ag().FailNextLoads(AdFormat::Interstitial, 1);
    s.servisler.reklam->LoadInterstitial();
    s.host.RunFrames(2);
    EXPECT_FALSE(game::ReklamScript::ReklamCoolDownBitti()) << "a failed load restarts it too";
}

}  // namespace
