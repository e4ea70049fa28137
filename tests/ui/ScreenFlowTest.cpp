/*
 * Plays short sessions on a ScreenScene built from chosen stored values and checks what the player
 * would see, what is stored and what the finish report holds. Tests call the controller's
 * operations directly, let game time pass with Saniye or RunFrames, then read visibility through
 * Acik, the store through kayit() and the last report through gonderilenBitis. Continue and retry
 * reload the scene a few frames after the call, so the tests run two frames before they look at
 * the next level. kurulum() is the proof of a reload: it reads 2 after the first one. basladi and
 * ekranOrani are static, so they belong to no single scene object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/UrlOpener.hpp"
#include "platform/input/Key.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/ScreenScene.hpp"

namespace {

using game::Anahtarlar;
using game::UIKontrol;
using ui_test::ScreenScene;

constexpr auto Acik = ScreenScene::Acik;

// Averages two opposite corners: (100, 200) and (300, 260) give (200, 230). The result is in
// screen coordinates, as the simulated press needs. The object must have a RectTransform, because
// the component is used unchecked.
eng::Vec2 Merkez(const eng::Ref<eng::SceneObject>& o) {
    auto c = o->GetComponent<eng::RectTransform>()->GetScreenCorners();
    return (c[0] + c[2]) * 0.5f;
}

TEST(ScreenFlow, InterfaceScalesToTheScreenHeightAndTheShopSpansItsWidth) {
    // The expected width is in reference units, 2160 * w / h: 1080x1920 gives 1215 and 540x1170
    // gives about 996.9. The factor itself is h / 2160, about 0.889 and 0.542.
    struct Durum {
        int w, h;
        float oran, arkaplanGenislik;
    };
    for (const Durum d : {Durum{1080, 1920, 1920.0f / 2160.0f, 1215.0f},
                          Durum{540, 1170, 1170.0f / 2160.0f, 2160.0f * 540.0f / 1170.0f}}) {
        ScreenScene s({}, d.w, d.h);
        EXPECT_NEAR(UIKontrol::ekranOrani, d.oran, 1e-6f) << d.w << "x" << d.h;
        auto rt = s.ui().marketArkaplan->GetComponent<eng::RectTransform>();
        EXPECT_NEAR(rt->sizeDelta().x, d.arkaplanGenislik, 1e-3f);
        // The height is the same on both screens; only the width follows the screen's proportions.
        EXPECT_NEAR(rt->sizeDelta().y, 1714.286f, 1e-3f);
        // Scaled once: the start button is its reference size times the factor.
        auto start = s.ui().baslaButon->transform();
        EXPECT_NEAR(start->localScale().x, d.oran, 1e-6f);
    }
}

TEST(ScreenFlow, StartScreenTapStartsPlayOnceAndCountsTheStart) {
    ScreenScene s;
    UIKontrol& ui = s.ui();
    EXPECT_TRUE(Acik(ui.baslaButon));
    EXPECT_TRUE(Acik(ui.paraObje));
    EXPECT_FALSE(Acik(ui.devamButon));
    EXPECT_FALSE(UIKontrol::basladi);

    // A real tap on the start button, then a second press of the operation.
    const eng::Vec2 p = Merkez(ui.baslaButon);
    s.host().input().PressAt(p);
    // The press and the release must fall on different frames to make a tap, so the input is moved
    // on between them.
    s.host().input().NextFrame();
    s.host().input().ReleaseAt(p);
    s.host().RunFrames(3);
    ui.Basla();
    EXPECT_TRUE(UIKontrol::basladi);
    // One start was counted although the operation ran twice; counting the second as well would
    // give a higher number.
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Count), 2);
    for (const auto& o : {ui.baslaButon, ui.marketAcButon, ui.paraObje, ui.privacyText}) {
        EXPECT_FALSE(Acik(o)) << o->name();
    }
}

TEST(ScreenFlow, DeathAfterTheFinishEventChangesNoScreen) {
    ScreenScene s;
    UIKontrol& ui = s.ui();
    ui.Basla();
    s.Saniye(1.0);
    ui.WinDuzeni();
    ui.LoseDuzeni();
    // Eight seconds outlast the six that an unanswered continue offer takes to reach the retry
    // button, so a lose sequence started by mistake would show by now.
    s.Saniye(8.0);
    EXPECT_FALSE(Acik(ui.gameoverBanner));
    EXPECT_FALSE(Acik(ui.retryButon));
    EXPECT_FALSE(Acik(ui.loseContinueObje));
    EXPECT_TRUE(Acik(ui.gamewinBanner));
    EXPECT_TRUE(Acik(ui.devamButon));
    ASSERT_TRUE(ui.gonderilenBitis);
    EXPECT_EQ(ui.gonderilenBitis->sonuc, "win");
}

TEST(ScreenFlow, ReviveThenWinReportsContinueAndTheTimeFromTheFirstStart) {
    ScreenScene s;
    UIKontrol& ui = s.ui();
    ui.Basla();
    s.Saniye(3.0);
    ui.LoseDuzeni();
    EXPECT_FALSE(ui.gonderilenBitis) << "no report while the continue offer runs";
    s.Saniye(2.0);
    ui.LoseContinueIslem();
    EXPECT_TRUE(UIKontrol::basladi);
    EXPECT_FALSE(Acik(ui.gameoverBanner));
    EXPECT_FALSE(Acik(ui.loseContinueObje));
    s.Saniye(4.0);
    ui.WinDuzeni();
    ASSERT_TRUE(ui.gonderilenBitis);
    EXPECT_EQ(ui.gonderilenBitis->sonuc, "win");
    EXPECT_EQ(ui.gonderilenBitis->devam, 1);
    // A win counts the offer too: 3 s of play, 2 s in the offer and 4 s after the revive make 9. A
    // loss leaves the offer out, as SecondDeathAfterAReviveGoesStraightToTheFinalLoseScreen shows.
    EXPECT_EQ(ui.gonderilenBitis->sure, 9);
    // The offer that was stopped never comes back.
    s.Saniye(7.0);
    EXPECT_FALSE(Acik(ui.retryButon));
}

// The second level starts without the start button (as a scene's own flow may start play): its
// report counts its own time, never the levels' before it.
TEST(ScreenFlow, EachLevelReportsOnlyItsOwnTime) {
    for (const char* sonuc : {"win", "lose"}) {
        ScreenScene s;
        s.ui().Basla();
        s.Saniye(5.0);
        s.ui().WinDuzeni();
        s.Saniye(4.2);
        s.ui().Devam(false);
        s.host().RunFrames(2);
        ASSERT_EQ(s.kurulum(), 2);
        // The reload has built a new interface, so it is fetched again; a reference taken before
        // the reload would belong to the old scene.
        UIKontrol& ui = s.ui();
        UIKontrol::basladi = true;
        s.Saniye(3.0);
        // The conversion to std::string compares the characters; comparing the two literals
        // directly would compare addresses.
        if (std::string(sonuc) == "win") {
            ui.WinDuzeni();
        } else {
            ui.LoseDuzeni();
            s.Saniye(0.5);
            // A first loss is reported only here, by the retry. The half second spent on the lose
            // screen is not counted, so the expected time stays 3.
            ui.YenidenBaslamadanReklamGoster();
        }
        // The recorded events survive the reload, so index 0 is the first level's report and index
        // 1 the second's. A clock that was not restarted would make the second time far more than
        // 3.
        auto bitis = s.Events("level_finish");
        ASSERT_EQ(bitis.size(), 2u) << sonuc;
        EXPECT_EQ(ui_test::IntParam(bitis[0], "time"), 5) << sonuc;
        EXPECT_EQ(ui_test::StringParam(bitis[1], "result"), sonuc);
        EXPECT_EQ(ui_test::IntParam(bitis[1], "time"), 3) << sonuc;
    }
}

TEST(ScreenFlow, FirstDeathWithoutActionShowsRetrySixSecondsLater) {
    ScreenScene s;
    UIKontrol& ui = s.ui();
    ui.Basla();
    s.Saniye(2.0);
    ui.LoseDuzeni();
    const float olum = eng::Time::time();
    // The limit of 600 frames, ten seconds at 60 frames a second, ends the run even if the button
    // stays hidden; the checks below then fail.
    s.host().RunUntil([&] { return Acik(ui.retryButon); }, 60 * 10);
    // Each of the offer's six waits ends on the first frame after it is due.
    EXPECT_GE(eng::Time::time() - olum, 6.0f);
    // Six waits may each end up to a frame late, and one more frame is allowed: 7 / 60 is about
    // 0.117 s.
    EXPECT_LE(eng::Time::time() - olum, 6.0f + 7.0f / 60.0f);
    EXPECT_FALSE(Acik(ui.loseContinueObje));
    EXPECT_FALSE(Acik(ui.noThanksObje));
    EXPECT_TRUE(Acik(ui.uzgunKizObje));
    EXPECT_FALSE(ui.gonderilenBitis);

    // The retry reports the loss with the time played up to the death, once.
    ui.YenidenBaslamadanReklamGoster();
    ASSERT_TRUE(ui.gonderilenBitis);
    EXPECT_EQ(ui.gonderilenBitis->sonuc, "lose");
    // Two seconds, not eight: the clock for a loss stops at the death, not at the retry.
    EXPECT_EQ(ui.gonderilenBitis->sure, 2);
    EXPECT_EQ(ui.gonderilenBitis->devam, 0);
}

TEST(ScreenFlow, SecondDeathAfterAReviveGoesStraightToTheFinalLoseScreen) {
    ScreenScene s;
    UIKontrol& ui = s.ui();
    ui.Basla();
    s.Saniye(2.0);
    ui.LoseDuzeni();
    s.Saniye(1.0);
    ui.LoseContinueIslem();
    s.Saniye(3.0);
    ui.LoseDuzeni();
    ASSERT_TRUE(ui.gonderilenBitis);
    EXPECT_EQ(ui.gonderilenBitis->sonuc, "lose");
    EXPECT_EQ(ui.gonderilenBitis->sure, 5);  // 2 s before the first death, 3 s after the revive
    s.Saniye(1.2);
    EXPECT_TRUE(Acik(ui.retryButon));
    EXPECT_FALSE(Acik(ui.loseContinueObje));
    // The retry does not report a second time.
    const auto ilk = *ui.gonderilenBitis;
    // The comparison uses a copy taken before this call, since a second report would change the
    // stored one in place.
    ui.YenidenBaslamadanReklamGoster();
    EXPECT_EQ(ui.gonderilenBitis->sure, ilk.sure);
}

TEST(ScreenFlow, NoThanksEndsTheOfferAndALateRewardRevivesNobody) {
    ScreenScene s;
    UIKontrol& ui = s.ui();
    ui.Basla();
    ui.LoseDuzeni();
    s.Saniye(3.0);
    ASSERT_TRUE(Acik(ui.noThanksObje));
    ui.NoThanksButon();
    ui.NoThanksButon();
    s.Saniye(0.4);
    EXPECT_TRUE(Acik(ui.retryButon));
    EXPECT_FALSE(Acik(ui.noThanksObje));
    // Declining empties the countdown circle at once instead of leaving it at the fraction it had
    // reached.
    EXPECT_FLOAT_EQ(ui.loseCember->GetComponent<eng::Image>()->fillAmount(), 0.0f);
    // Stands for an advert reward that arrives after the offer has ended. It must leave both the
    // revive flag and the second start time untouched.
    ui.LoseContinueIslem();
    EXPECT_FALSE(ui.yenidenDogdu);
    EXPECT_EQ(ui.ikincilBaslangicZamani, 0.0f);
    EXPECT_TRUE(Acik(ui.retryButon));
}

TEST(ScreenFlow, DevamPaysFivePerEnemyAndLoadsTheNextLevelOnce) {
    ScreenScene s({{Anahtarlar::Level, 3}, {Anahtarlar::Para, 40}});
    UIKontrol& ui = s.ui();
    ui.Basla();
    ui.WinDuzeni();
    s.Saniye(4.2);  // 2 s, the reveal's three steps (one for the bar) and the count
    ASSERT_TRUE(Acik(ui.devamButon));
    EXPECT_EQ(ui.oldurulenAdamMiktari->text, "x4");
    EXPECT_EQ(ui.kazancText->text, "+20");
    ui.Devam(true);
    ui.Devam(true);  // a second press in the same frame
    // With four enemies the balance goes from 40 to 60. Paying for the second press too would make
    // it 80.
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), 40 + 5 * ScreenScene::kDusman);
    s.host().RunFrames(2);
    EXPECT_EQ(s.kurulum(), 2);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Level), 4);
    EXPECT_EQ(game::LevelGosterge::lg->mevcutLevel, 4);
}

TEST(ScreenFlow, RetryLoadsTheSameLevel) {
    ScreenScene s({{Anahtarlar::Level, 6}});
    UIKontrol& ui = s.ui();
    ui.Basla();
    ui.LoseDuzeni();
    // Declining right after the death skips the offer's six seconds, so half a second is enough
    // before the retry.
    ui.NoThanksButon();
    s.Saniye(0.5);
    ui.YenidenBaslamadanReklamGoster();
    s.host().RunFrames(2);
    EXPECT_EQ(s.kurulum(), 2);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Level), 6);
}

TEST(ScreenFlow, PressesOnTheFrameOfAReloadDoNothing) {
    ScreenScene s({{Anahtarlar::Level, 2}, {Anahtarlar::Para, 100}});
    UIKontrol& ui = s.ui();
    ui.Basla();
    ui.WinDuzeni();
    s.Saniye(3.6);
    // The reload happens only when frames run, so the old interface still receives every call
    // below.
    ui.Devam(false);
    // Everything else the player might hit before the scene goes.
    ui.YenidenBaslamadanReklamGoster();
    ui.Devam(true);
    ui.MarketAc();
    ui.GetItButon();
    ui.Basla();
    EXPECT_FALSE(ui.pencereAcik);
    s.host().RunFrames(2);
    EXPECT_EQ(s.kurulum(), 2);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Level), 3);
    // 100 becomes 120 with one payment of 20. Together with level 3 and a single counted start,
    // this shows that none of the later presses took effect.
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), 100 + 5 * ScreenScene::kDusman);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Count), 2);
}

TEST(ScreenFlow, ShopWindowOpensOverTheStartScreenAndCloses) {
    ScreenScene s(
        {{Anahtarlar::Para, 600}, {Anahtarlar::commonFiyat, 500}, {Anahtarlar::kalanCommon, 3}});
    UIKontrol& ui = s.ui();
    EXPECT_TRUE(Acik(ui.marketAcButonUnlemi));
    ui.MarketAc();
    ui.MarketAc();
    EXPECT_TRUE(ui.pencereAcik);
    EXPECT_TRUE(Acik(ui.marketObje));
    EXPECT_TRUE(Acik(ui.marketKapaButon));
    EXPECT_FALSE(Acik(ui.baslaButon));
    EXPECT_FALSE(Acik(ui.marketAcButonUnlemi));
    ui.Basla();  // behind the window
    EXPECT_FALSE(UIKontrol::basladi);
    ui.MarketKapat();
    EXPECT_FALSE(ui.pencereAcik);
    EXPECT_TRUE(Acik(ui.baslaButon));
    EXPECT_FALSE(Acik(ui.marketObje));
}

TEST(ScreenFlow, ShopBadgeShowsWhenAPurchaseIsAffordable) {
    struct Durum {
        int para, commonFiyat, kalanCommon, rareFiyat, kalanRare;
        bool rozet;
    };
    // The cases sit on the edges: 499 is one coin short of 500, and 500 is just enough. With no
    // common items left, 900 does not reach the rare price of 1000, while 1000 does with one rare
    // item remaining. Enough coins alone do not show the badge; the item must also be in stock.
    for (const Durum d : {Durum{499, 500, 8, 1000, 6, false}, Durum{500, 500, 8, 1000, 6, true},
                          Durum{900, 500, 0, 1000, 6, false}, Durum{1000, 500, 0, 1000, 1, true},
                          // A price of 0 is impossible: the shop repairs it to the first
                          // price before the badge is decided.
                          Durum{-5, 0, 8, 0, 6, false}}) {
        ScreenScene s({{Anahtarlar::Para, d.para},
                       {Anahtarlar::commonFiyat, d.commonFiyat},
                       {Anahtarlar::kalanCommon, d.kalanCommon},
                       {Anahtarlar::rareFiyat, d.rareFiyat},
                       {Anahtarlar::kalanRare, d.kalanRare}});
        EXPECT_EQ(Acik(s.ui().marketAcButonUnlemi), d.rozet) << "Para " << d.para;
    }
}

TEST(ScreenFlow, DevelopmentKeysAddCoinsContinueAndWipeTheStore) {
    ScreenScene s({{Anahtarlar::Level, 5}, {Anahtarlar::Para, 7}});
    // The keys run in this order because each check builds on the one before: P adds 100000 to the
    // stored 7, W moves from level 5 to 6, and D comes last since it erases both.
    s.host().input().TapKey(eng::Key::P);
    s.host().RunFrames(2);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), 100007);
    EXPECT_EQ(s.ui().paraText->text, "100007");
    s.host().input().TapKey(eng::Key::W);
    s.host().RunFrames(2);
    EXPECT_EQ(s.kurulum(), 2);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Level), 6);
    s.host().input().TapKey(eng::Key::D);
    s.host().RunFrames(2);
    // The wiped store is a first run: the shop's set-up reloads once more.
    EXPECT_EQ(s.kurulum(), 4);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Level), 1);  // a first run again
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), 0);
}

}  // namespace
