/*
 * Follows a rewarded advert from the request to the payment and the reported events. A test loads
 * the scene, scripts how the network behaves, hands OdulluReklam a reward callback with a
 * placement name, and runs frames so that the network can answer. It then compares how often the
 * callback ran, the stored money, the short event list and the network's own call log. The script
 * has to be set before the request or load it is meant for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ReklamSahnesi.hpp"

namespace {

using eng::AdFormat;
using Show = eng::ScriptedAdNetwork::ShowScript;
using services_test::ReklamSahnesi;

// The reward of the rare section's advert button.
std::function<void()> IkiYuzPara(int& odeme) {
    // Counts the call and also adds 200 to the stored money, so a test can compare both. The
    // counter is held by reference and must outlive any call of the callback.
    return [&odeme] {
        ++odeme;
        auto& kayit = eng::StoredSettings::Instance();
        kayit.SetInt(game::Anahtarlar::Para, kayit.GetInt(game::Anahtarlar::Para) + 200);
    };
}

TEST(OdulluReklamScriptTest, ARequestWithNoAdvertReadySendsNotAvailableAndNothingElse) {
    ReklamSahnesi s;
    s.ag().SetFill(AdFormat::Rewarded, false);
    s.ag().SetReady(AdFormat::Rewarded, false);
    s.Yukle(4);
    bool canlandi = false;
    s.gc->odulluReklamScript->OdulluReklam([&] { canlandi = true; }, "revive");
    // Gives a late payment or a late show time to appear before the checks.
    s.host.RunFrames(30);
    EXPECT_FALSE(canlandi);
    EXPECT_EQ(s.kayit->Reklamlar(),
              std::vector<std::string>{"video_ads_available:rewarded/revive/not_available"});
    EXPECT_TRUE(s.ag().CallsOf("show", AdFormat::Rewarded).empty());
}

// How the advert goes decides whether the reward is paid and what is reported. Whatever the
// network does afterwards, the reward is paid at most once.
TEST(OdulluReklamScriptTest, OnlyTheRewardNotificationPaysAndItPaysOnce) {
    // The result doubles as the trace label. HiddenThenReward expects the same as DismissEarly: a
    // reward that arrives after the advert was hidden pays nothing.
    struct Durum {
        Show gosterim;
        int odeme;
        const char* sonuc;
    };
    const Durum durumlar[] = {
        {Show::Complete, 1, "watched"},
        {Show::DismissEarly, 0, "dismiss"},
        {Show::HiddenThenReward, 0, "dismiss"},
        {Show::FailDisplay, 0, "failed"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.sonuc);
        ReklamSahnesi s;
        s.Yukle(5);
        s.ag().ScriptNextShow(AdFormat::Rewarded, d.gosterim);
        int odeme = 0;
        s.gc->odulluReklamScript->OdulluReklam(IkiYuzPara(odeme), "money_200");
        s.host.RunFrames(10);
        EXPECT_EQ(odeme, d.odeme);
        // Each row builds a new scene, whose constructor reopens the settings in memory, so the
        // money is exactly 0 or 200 and does not add up across rows.
        EXPECT_EQ(s.Para(), 200 * d.odeme);
        // The first two events are the same in all four rows: even an advert that fails to display
        // is reported as started first.
        std::vector<std::string> beklenen = {
            "video_ads_available:rewarded/money_200/success",
            "video_ads_started:rewarded/money_200/start",
            std::string("video_ads_watch:rewarded/money_200/") + d.sonuc};
        EXPECT_EQ(s.kayit->Reklamlar("rewarded"), beklenen);
        // The short form leaves out level_number, so it is read from the last event, which has to
        // be the watch event.
        const auto& izleme = s.kayit->olaylar.back();
        EXPECT_EQ(std::get<std::int32_t>(*izleme.parameters.Find("level_number")), 5);
    }
}

TEST(OdulluReklamScriptTest, AfterARewardALevelEndWithinTheCoolDownShowsNoInterstitial) {
    ReklamSahnesi s;
    s.Yukle(3);
    int odeme = 0;
    s.gc->odulluReklamScript->OdulluReklam(IkiYuzPara(odeme), "bar_item");
    s.host.RunFrames(3);
    ASSERT_EQ(odeme, 1);
    int calisma = 0;
    // The level is 3 and the constructor cleared reklamZamani, so what holds the interstitial back
    // is the cool-down the reward started. The follow-up then runs inside the call, with no frame
    // needed.
    s.SeviyeSonu(&calisma);
    EXPECT_EQ(calisma, 1);
    EXPECT_TRUE(s.ag().CallsOf("show", AdFormat::Interstitial).empty());
}

TEST(OdulluReklamScriptTest, ALoadFailureReportsTheStoredRequestAsFailedOnce) {
    ReklamSahnesi s;
    s.Yukle(2);
    // Taken away after Yukle has loaded it, so the request finds nothing ready and stays stored.
    s.ag().SetReady(AdFormat::Rewarded, false);
    bool odendi = false;
    s.gc->odulluReklamScript->OdulluReklam([&] { odendi = true; }, "epic");
    s.ag().FailNextLoads(AdFormat::Rewarded, 2);
    s.servisler.odulluReklam->LoadRewardedAd();
    s.host.RunSeconds(3);  // the retry after 2 s fails as well
    // One load from Yukle, one by hand and one retry make 3. The second failure adds no event,
    // because the first has already reported the request.
    EXPECT_EQ(s.ag().CallsOf("load", AdFormat::Rewarded).size(), 3u);
    EXPECT_FALSE(odendi);
    EXPECT_EQ(s.kayit->Reklamlar(),
              (std::vector<std::string>{"video_ads_available:rewarded/epic/not_available",
                                        "video_ads_watch:rewarded/epic/failed"}));
}

}  // namespace
