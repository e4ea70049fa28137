/*
 * Tests the rating window, the privacy notice, the web address opener and the level events by
 * driving a whole screen scene without a player. Each scene test seeds a ScreenScene with stored
 * values, calls the UI methods that buttons would call, then checks the visible objects, the
 * stored values and the recorded events. The list of opened addresses outlives a single scene, so
 * tests compare its size with one taken beforehand or look at its last entry.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdSdk.hpp"
#include "platform/app/UrlOpener.hpp"
#include "platform/ui/Image.hpp"
#include "ui/ScreenScene.hpp"

namespace {

using game::Anahtarlar;
using game::UIKontrol;
using ui_test::ScreenScene;

constexpr auto Acik = ScreenScene::Acik;

TEST(RateUs, OpensOnceAtLevelNineAndThePrivacyNoticeWaits) {
    struct Durum {
        int level, rateUs, gdpr;
        bool rateUsAcik, gdprAcik;
    };
    // The rows surround level 9 with 8 and 10, and cross the two stored flags. In {9, 0, 0} both
    // windows are due, but the rating window wins and the notice stays shut; {9, 1, 0} has the
    // rating already done, so the notice opens.
    for (const Durum d :
         {Durum{9, 0, 1, true, false}, Durum{9, 1, 1, false, false}, Durum{8, 0, 1, false, false},
          Durum{10, 0, 1, false, false}, Durum{9, 0, 0, true, false}, Durum{9, 1, 0, false, true},
          Durum{3, 0, 0, false, true}}) {
        ScreenScene s({{Anahtarlar::Level, d.level},
                       {Anahtarlar::rateUs, d.rateUs},
                       {Anahtarlar::GDPR, d.gdpr}});
        const std::string durum = "Level " + std::to_string(d.level) + " rateUs " +
                                  std::to_string(d.rateUs) + " GDPR " + std::to_string(d.gdpr);
        EXPECT_EQ(Acik(s.ui().rateUsObje), d.rateUsAcik) << durum;
        EXPECT_EQ(Acik(s.ui().butonBloklayici), d.rateUsAcik) << durum;
        EXPECT_EQ(Acik(s.ui().gdprEkran), d.gdprAcik) << durum;
        EXPECT_EQ(s.ui().pencereAcik, d.rateUsAcik || d.gdprAcik) << durum;
        // The flag is 1 as soon as the window has opened, before any answer, so leaving without
        // rating still counts as asked.
        if (d.level == 9) {
            EXPECT_EQ(s.kayit().GetInt(Anahtarlar::rateUs), 1) << durum;
        }
    }

    // Dismissed at level 9, it stays away on the next start of the same level; the notice
    // that waited comes now.
    ScreenScene s({{Anahtarlar::Level, 9}, {Anahtarlar::GDPR, 0}});
    s.ui().RateUsKapa(false);
    s.ui().YenidenBasla();
    // The restart is checked after three frames; a set-up count of 2, the first start plus this
    // one, proves that the checks below see the new start.
    s.host().RunFrames(3);
    EXPECT_EQ(s.kurulum(), 2);
    EXPECT_FALSE(Acik(s.ui().rateUsObje));
    EXPECT_TRUE(Acik(s.ui().gdprEkran));
}

TEST(RateUs, StarsSendTheirCountAndOnlyFiveOpenTheStorePage) {
    // Zero means that no star is pressed, so the window is sent with every star closed and a
    // result of 0.
    for (int yildiz = 0; yildiz <= 5; ++yildiz) {
        ScreenScene s({{Anahtarlar::Level, 9}});
        UIKontrol& ui = s.ui();
        const std::size_t acilan = eng::UrlOpener::opened().size();
        if (yildiz > 0) ui.YildizBas(yildiz);
        for (int i = 0; i < 5; ++i) {
            auto resim = ui.yildizKonteyner->GetChild(i)->gameObject()->GetComponent<eng::Image>();
            // Children count from 0, so a press on 3 lights children 0, 1 and 2 and leaves 3 and 4
            // closed.
            EXPECT_EQ(resim->sprite, i < yildiz ? ui.acikYildiz : ui.kapaliYildiz) << i;
        }
        ui.RateUs();
        ui.RateUs();  // a second press finds the window closed
        auto olaylar = s.Events("rate_us");
        // ASSERT leaves the test on failure, which keeps olaylar[0] from reading an empty list.
        ASSERT_EQ(olaylar.size(), 1u) << yildiz;
        EXPECT_EQ(ui_test::IntParam(olaylar[0], "rate_result"), yildiz);
        EXPECT_EQ(eng::UrlOpener::opened().size(), acilan + (yildiz == 5 ? 1 : 0)) << yildiz;
        if (yildiz == 5) {
            EXPECT_EQ(eng::UrlOpener::opened().back(), "https://store.test/app");
        }
        EXPECT_FALSE(Acik(ui.rateUsObje));
        EXPECT_FALSE(Acik(ui.butonBloklayici));
        EXPECT_FALSE(ui.pencereAcik);
    }
}

TEST(RateUs, CloseButtonSendsZeroEvenAfterStarsWereChosen) {
    ScreenScene s({{Anahtarlar::Level, 9}});
    const std::size_t acilan = eng::UrlOpener::opened().size();
    s.ui().YildizBas(5);
    s.ui().RateUsKapa(false);
    s.ui().RateUsKapa(false);
    auto olaylar = s.Events("rate_us");
    ASSERT_EQ(olaylar.size(), 1u);
    // Closing discards the five chosen stars: the result is 0 and no store page opens, unlike
    // RateUs() with five.
    EXPECT_EQ(ui_test::IntParam(olaylar[0], "rate_result"), 0);
    EXPECT_EQ(eng::UrlOpener::opened().size(), acilan);
    // With the window gone the start button works again.
    s.ui().Basla();
    EXPECT_TRUE(UIKontrol::basladi);
}

TEST(PrivacyNotice, AcceptStoresTheAnswerAndGivesConsentToTheAdverts) {
    ScreenScene s({{Anahtarlar::GDPR, 0}});
    UIKontrol& ui = s.ui();
    ASSERT_TRUE(Acik(ui.gdprEkran));
    EXPECT_FALSE(eng::AdSdk::Current().hasUserConsent());
    ui.Basla();  // behind the notice
    // basladi is static and another test here leaves it true, so this check also relies on a new
    // scene starting with it false.
    EXPECT_FALSE(UIKontrol::basladi);

    ui.GDPR_UrlGit();
    EXPECT_EQ(eng::UrlOpener::opened().back(), "https://privacy.test/policy");
    EXPECT_EQ(eng::UrlOpener::mode(), eng::UrlOpener::Mode::Record);

    ui.GDPR_Accept();
    EXPECT_FALSE(Acik(ui.gdprEkran));
    EXPECT_FALSE(ui.pencereAcik);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::GDPR), 1);
    EXPECT_TRUE(eng::AdSdk::Current().hasUserConsent());
    ui.Basla();
    EXPECT_TRUE(UIKontrol::basladi);

    // Accepted once, it does not come back.
    ui.YenidenBasla();
    s.host().RunFrames(3);
    // Goes through s.ui() again because ui was bound before the restart.
    EXPECT_FALSE(Acik(s.ui().gdprEkran));
}

TEST(UrlOpener, OnlyPlainWebAddressesAreAccepted) {
    eng::HeadlessHost host;
    struct Durum {
        const char* url;
        bool kabul;
    };
    for (const Durum d :
         {Durum{"https://example.com/a?b=c", true}, Durum{"HTTP://example.com", true},
          Durum{"ftp://example.com", false}, Durum{"file:///etc/passwd", false},
          Durum{"https://", false}, Durum{"https:///x", false}, Durum{"https://-n", false},
          Durum{"https://a b", false}, Durum{"https://a\nb", false},
          Durum{"javascript:alert(1)", false}, Durum{"", false}, Durum{"--help", false}}) {
        const std::size_t once = eng::UrlOpener::opened().size();
        EXPECT_EQ(eng::UrlOpener::Open(d.url), d.kabul) << d.url;
        // A refused address must leave no entry, so the list grows by one just for accepted rows.
        EXPECT_EQ(eng::UrlOpener::opened().size(), once + (d.kabul ? 1 : 0)) << d.url;
    }
}

TEST(ScreenFlow, LevelEventsCarryTheLevelCountAndOutcome) {
    ScreenScene s({{Anahtarlar::Level, 4}, {Anahtarlar::Count, 7}});
    s.ui().Basla();
    s.Saniye(2.0);
    s.ui().WinDuzeni();
    auto basla = s.Events("level_start");
    ASSERT_EQ(basla.size(), 1u);
    EXPECT_EQ(ui_test::IntParam(basla[0], "level_number"), 4);
    // The stored count of 7 goes out as 8, as the start being reported is included, while the
    // level number goes out unchanged.
    EXPECT_EQ(ui_test::IntParam(basla[0], "level_count"), 8);
    auto bitis = s.Events("level_finish");
    ASSERT_EQ(bitis.size(), 1u);
    EXPECT_EQ(ui_test::StringParam(bitis[0], "result"), "win");
    EXPECT_EQ(ui_test::IntParam(bitis[0], "time"), 2);
}

}  // namespace
