#include <gtest/gtest.h>

#include <string>

#include "content/bot/AutoplayRun.hpp"
#include "content/scenes/LevelScene.hpp"
#include "core/GameControl.hpp"
#include "platform/ads/AdSdk.hpp"
#include "platform/ads/SimulatedAdNetwork.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneApi.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "services/ReklamSahnesi.hpp"

namespace {

// The bot plays ten levels of the game with adverts that never come (every load fails) and with
// adverts that take 10 s to load; at each level end it taps the result screen's CONTINUE or RETRY
// as a player would. A level end goes on at once unless an interstitial is on screen, and then no
// longer than that advert plays.
TEST(ReklamUcdanUcaTest, TheBotPlaysTenLevelsAndNoLevelEndWaitsOnAnAdvert) {
    struct Durum {
        const char* ayar;
        bool gosterilebilir;  // an interstitial may be ready at a level end
    };
    constexpr float kUzunluk = 2.0f;
    // The result screen up to its button (the lose screen's revive offer counts down first),
    // and the bot's tap: well under the 10 s an advert load takes.
    constexpr float kEkranSaniye = 7.0f;
    const Durum durumlar[] = {
        {"fail-load=1,seed=5", false},
        {"latency=10,fill=1,fail-load=0,fail-show=0,length=2,seed=5", true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ayar);
        eng::StoredSettings::ReopenInMemory();
        eng::HeadlessHost host;
        host.engine().System<eng::AdSdk>().UseNetwork(
            std::make_unique<eng::SimulatedAdNetwork>(eng::SimulatedAdSettings::Parse(d.ayar)));
        auto kayit = std::make_shared<services_test::OlayKaydi>();
        host.engine().System<eng::Analytics>().UseSink(
            std::make_unique<services_test::KayitSink>(kayit));
        eng::Ref<content::AutoplayBot> bot;
        int kurulum = 0;
        host.LoadScene([&] {
            content::BuildLevelScene();
            // Level ends only: a revive advert is a choice inside the level, not its end.
            content::AutoplayOptions secenek;
            secenek.watchRevives = false;
            bot = content::AddAutoplayBot(secenek);
            ++kurulum;
        });

        int gosterilen = 0;
        for (int level = 1; level <= 10; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            ASSERT_TRUE(
                host.RunUntil([&] { return bot && bot->Stats().state != "playing"; }, 60 * 120))
                << "the level never ended";
            const bool kazandi = bot->Stats().state == "won";
            const std::int64_t bitis = host.frames();
            const int levelOnce = eng::StoredSettings::Instance().GetInt("Level");
            const int once = kurulum;
            const std::size_t olayOnce = kayit->olaylar.size();
            std::int64_t soruldu = -1;  // the frame the level end asked for an interstitial
            bool reklamVardi = false;
            host.RunUntil(
                [&] {
                    // A player's level lasts longer than the cool-down (failed loads restart
                    // it too); the bot's headless ones do not.
                    if (soruldu < 0) game::GameControl::reklamZamani = {};
                    for (std::size_t i = olayOnce; soruldu < 0 && i < kayit->olaylar.size(); ++i) {
                        if (kayit->olaylar[i].name == "video_ads_available")
                            soruldu = host.frames();
                    }
                    reklamVardi = reklamVardi || eng::AdSdk::Current().showingFullScreen();
                    return kurulum > once;
                },
                60 * 30);
            ASSERT_GT(kurulum, once) << "the next level never loaded";
            // Taps while the advert played did not end the level again.
            EXPECT_EQ(eng::StoredSettings::Instance().GetInt("Level"),
                      levelOnce + (kazandi ? 1 : 0));
            // The result screen shows and the bot taps on; no advert load is waited for.
            const std::int64_t ekran = static_cast<std::int64_t>(kEkranSaniye * 60);
            EXPECT_LE(host.frames() - bitis,
                      ekran + (reklamVardi ? static_cast<std::int64_t>(kUzunluk * 60) + 3 : 0));
            if (level >= 2) {
                ASSERT_GE(soruldu, 0) << "the level end did not go through the interstitial rule";
                // One frame to reload, or the advert's length when one was shown.
                const std::int64_t izin =
                    reklamVardi ? static_cast<std::int64_t>(kUzunluk * 60) + 3 : 2;
                EXPECT_LE(host.frames() - soruldu, izin);
            }
            if (reklamVardi) ++gosterilen;
        }
        if (d.gosterilebilir) {
            EXPECT_GT(gosterilen, 0) << "the shown path was not played";
        } else {
            EXPECT_EQ(gosterilen, 0);
            // Every level end from level 2 asked and found none.
            int yok = 0;
            for (const std::string& r : kayit->Reklamlar("interstitial")) {
                if (r == "video_ads_available:interstitial/level_finish/not_available") ++yok;
            }
            EXPECT_EQ(yok, 9);
        }
    }
}

}  // namespace
