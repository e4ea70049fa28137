#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/ScreenScene.hpp"
#include "ui/Urun.hpp"

namespace {

using game::Anahtarlar;
using game::UIKontrol;
using ui_test::ScreenScene;

constexpr auto Acik = ScreenScene::Acik;

// Until the shop lists its epic products the screens bring six bar products of their own; the
// tests run on whichever the scene has.
void BarUrunleri(content::Screens&) {}

std::string Ad(ScreenScene& s, int i) {
    return s.ui().barUrunList[static_cast<std::size_t>(i)]->N();
}

// Every distinct text the element shows while the scene runs for `saniye`.
std::vector<std::string> Yazilar(ScreenScene& s, const eng::Ref<eng::Text>& text, double saniye) {
    std::vector<std::string> gorulen{text->text};
    const int kare = static_cast<int>(saniye * 60.0);
    for (int i = 0; i < kare; ++i) {
        s.host().Step();
        if (text->text != gorulen.back()) gorulen.push_back(text->text);
    }
    return gorulen;
}

// Wins the stored level and runs to the end of the reveal (bar shown, growth started).
void Kazan(ScreenScene& s) {
    s.ui().Basla();
    s.ui().WinDuzeni();
    s.Saniye(2.0 + 1.5 + 0.15);
}

TEST(RewardBar, SixProductsCompletedAtLevelsFiveToForty) {
    ScreenScene s;
    ASSERT_EQ(s.ui().barUrunList.size(), 6u);
    std::vector<int> levels;
    for (const auto& urun : s.ui().barUrunList) {
        ASSERT_TRUE(urun);
        EXPECT_TRUE(urun->resim);
        EXPECT_TRUE(urun->barResim);
        levels.push_back(urun->acilacakLevel);
    }
    EXPECT_EQ(levels, (std::vector<int>{5, 10, 15, 20, 30, 40}));
}

TEST(RewardBar, ProductForTheLevelByRowsOfFive) {
    ScreenScene s({}, 540, 1170, BarUrunleri);
    struct Durum {
        int level;
        int urun;  // index into barUrunList, -1 for none
    };
    for (const Durum d :
         {Durum{0, 0}, Durum{1, 0}, Durum{5, 0}, Durum{6, 1}, Durum{10, 1}, Durum{11, 2},
          Durum{16, 3}, Durum{20, 3}, Durum{21, -1}, Durum{25, -1}, Durum{26, 4}, Durum{30, 4},
          Durum{31, -1}, Durum{35, -1}, Durum{36, 5}, Durum{40, 5}, Durum{41, -1}, Durum{-6, -1}}) {
        s.kayit().SetInt(Anahtarlar::Level, d.level);
        game::Urun* beklenen =
            d.urun < 0 ? nullptr : s.ui().barUrunList[static_cast<std::size_t>(d.urun)].get();
        EXPECT_EQ(s.ui().BarItemCikti(), beklenen) << "Level " << d.level;
    }
}

TEST(RewardBar, WinningLevelSevenGrowsTheBarFromTwentyToFortyPercent) {
    ScreenScene s({{Anahtarlar::Level, 7}}, 540, 1170, BarUrunleri);
    UIKontrol& ui = s.ui();
    ui.Basla();
    ui.WinDuzeni();
    s.Saniye(2.0 + 0.5 + 0.05);
    ASSERT_TRUE(Acik(ui.barObje));
    EXPECT_EQ(ui.barItemYuzdeText->text, "20%");
    EXPECT_NEAR(ui.barItemFill->transform()->localScale().x, 0.2f, 1e-6f);
    EXPECT_EQ(ui.barAlinacakUrunu(), ui.barUrunList[1]);

    // The growth starts with the continue button, one second later.
    s.Saniye(0.95);
    // Each step's wait ends on the frame after it is due, so give the count a little longer.
    std::vector<std::string> yazilar = Yazilar(s, ui.barItemYuzdeText, ui.barDolmaSuresi * 1.3);
    std::vector<std::string> beklenen;
    for (int p = 20; p <= 40; ++p)
        beklenen.push_back(std::to_string(p) + "%");
    EXPECT_EQ(yazilar, beklenen);
    EXPECT_NEAR(ui.barItemFill->transform()->localScale().x, 0.4f, 1e-4f);
    EXPECT_FALSE(Acik(ui.getItObje));
    EXPECT_FALSE(s.kayit().HasKey(Anahtarlar::HedefReklam(Ad(s, 1))));
}

TEST(RewardBar, WinningTheProductsLevelFillsTheBarAndOpensTheOffer) {
    ScreenScene s({{Anahtarlar::Level, 10}}, 540, 1170, BarUrunleri);
    UIKontrol& ui = s.ui();
    Kazan(s);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::HedefReklam(Ad(s, 1))), 1);
    EXPECT_EQ(ui.barUrunList[1]->reklamAdet, 1);
    // Bar fill 2 s in this scene: step 2 of the offer ends at once, the offer follows.
    s.Saniye(1.0 + 0.05 + 0.35);
    EXPECT_TRUE(Acik(ui.getItObje));
    EXPECT_TRUE(Acik(ui.barItemOnizlemeObje));
    EXPECT_FALSE(Acik(ui.devamButon));
    EXPECT_FALSE(Acik(ui.barObje));
    EXPECT_FALSE(Acik(ui.kazancObje));
    EXPECT_EQ(ui.gameWinBannerText->text, "NEW\nWEAPON!");
    EXPECT_FALSE(Acik(ui.loseItObje));
    s.Saniye(2.6);
    EXPECT_TRUE(Acik(ui.loseItObje));

    // The advert's reward grants the weapon and moves on without an interstitial.
    const int para = s.kayit().GetInt(Anahtarlar::Para);
    ui.BarItemAlindi();
    ui.BarItemAlindi();
    EXPECT_EQ(s.kayit().GetInt(Ad(s, 1)), 2);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), para + 5 * ScreenScene::kDusman);
    s.host().RunFrames(2);
    EXPECT_EQ(s.kurulum(), 2);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Level), 11);
}

TEST(RewardBar, RowsWithoutAProductShowNoBar) {
    for (int level : {21, 25, 31, 35, 44}) {
        ScreenScene s({{Anahtarlar::Level, level}}, 540, 1170, BarUrunleri);
        Kazan(s);
        EXPECT_FALSE(Acik(s.ui().barObje)) << "Level " << level;
        EXPECT_TRUE(Acik(s.ui().devamButon)) << "Level " << level;
    }
}

TEST(Coins, ChestCountsUpInThirtyStepsAndAPurchaseDownInFiftyFive) {
    ScreenScene s({{Anahtarlar::Para, 1000}});
    UIKontrol& ui = s.ui();
    ui.SandikParaYazdirAnim(300);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), 1300) << "stored at once";
    std::vector<std::string> yukari = Yazilar(s, ui.paraText, 3.0);
    // The first step shows at once.
    ASSERT_EQ(yukari.size(), 30u);
    EXPECT_EQ(yukari.front(), "1010");
    EXPECT_EQ(yukari.back(), "1300");

    ui.EksiParaYazdirAnim(550);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), 750);
    std::vector<std::string> asagi = Yazilar(s, ui.paraText, 2.5);
    ASSERT_EQ(asagi.size(), 55u);
    EXPECT_EQ(asagi.front(), "1290");
    EXPECT_EQ(asagi.back(), "750");

    // Below ten there are no steps: the balance changes, the text does not.
    ui.ParaYazdirAnim(7);
    s.Saniye(0.2);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), 757);
    EXPECT_EQ(ui.paraText->text, "750");
}

TEST(Coins, BalanceSaturatesAndAStoredNegativeCountsAsZero) {
    struct Durum {
        int kayitli;
        int artis;
        int beklenen;
    };
    for (const Durum d :
         {Durum{INT_MAX - 10, 100000, INT_MAX}, Durum{INT_MAX, 1, INT_MAX}, Durum{-500, 0, 0},
          Durum{-500, 20, 20}, Durum{5, -100, 0}, Durum{INT_MIN, 3, 3}}) {
        ScreenScene s({{Anahtarlar::Para, d.kayitli}});
        s.ui().ParaYazdir(d.artis);
        EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), d.beklenen) << d.kayitli << " + " << d.artis;
        EXPECT_EQ(s.ui().paraText->text, std::to_string(d.beklenen));
    }

    // A count-up near the limit never shows more than the limit.
    ScreenScene s({{Anahtarlar::Para, INT_MAX - 25}});
    s.ui().SandikParaYazdirAnim(300);
    std::vector<std::string> yazilar = Yazilar(s, s.ui().paraText, 3.0);
    EXPECT_EQ(s.kayit().GetInt(Anahtarlar::Para), INT_MAX);
    for (const std::string& y : yazilar)
        EXPECT_LE(std::stoll(y), INT_MAX) << y;
    EXPECT_EQ(yazilar.back(), std::to_string(INT_MAX));

    // Continue pays on top of a full balance without wrapping.
    ScreenScene dolu({{Anahtarlar::Para, INT_MAX - 1}});
    dolu.ui().WinDuzeni();
    dolu.Saniye(3.6);
    dolu.ui().Devam(false);
    EXPECT_EQ(dolu.kayit().GetInt(Anahtarlar::Para), INT_MAX);
}

}  // namespace
