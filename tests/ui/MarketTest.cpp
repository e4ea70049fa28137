/*
 * Tests the weapon shop through its saved settings: a test writes keys, starts the scene, taps or
 * calls the market, and reads the keys back together with the buttons and the reported events. The
 * store must be filled before the scene starts, because the products and prices are read from it
 * then. In the store a weapon is 0 when not owned, 1 when owned and 2 when in use, and putting one
 * in use moves the previous one back to 1. The last two tests follow that choice to the weapon
 * shown on the katana.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/time/Time.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/Text.hpp"
#include "ui/ShopWindowScene.hpp"
#include "ui/SilahSistem.hpp"

namespace {

using game::Anahtarlar;
using shop_test::ShopWindowScene;

class MarketTest : public ::testing::Test {
protected:
    // The store is shared by the whole process, so an empty one in memory is opened before a test
    // and again after it; no purchase carries over to the next.
    void SetUp() override { eng::StoredSettings::ReopenInMemory(); }
    void TearDown() override { eng::StoredSettings::ReopenInMemory(); }

    // Reads the store and not the labels, so a check through it shows that a change was really
    // saved.
    static int Kayitli(const std::string& key) { return ShopWindowScene::kayit().GetInt(key); }

    // Gives an empty string when the key is missing or holds something other than text, so a wrong
    // event fails the comparison instead of throwing from std::get.
    static std::string Metin(const eng::AnalyticsEvent& e, const std::string& key) {
        const auto* v = e.parameters.Find(key);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "";
    }
};

// The price check exists twice, in the button's state and in the purchase itself, and both are
// tried with 549 coins against a price of 550.
TEST_F(MarketTest, BuyButtonIsDisabledOneCoinShortAndItsTapDoesNothing) {
    ShopWindowScene s;
    ShopWindowScene::KuruluKayit(549);
    ShopWindowScene::kayit().SetInt(Anahtarlar::commonFiyat, 550);
    ShopWindowScene::kayit().SetInt("Machete", 1);  // one common bought already
    // Kept in step with the line above: 8 common weapons less the one already bought.
    ShopWindowScene::kayit().SetInt(Anahtarlar::kalanCommon, 7);
    s.Start();

    auto buton = s.AlButonu(s.market->commonFiyatText);
    EXPECT_FALSE(buton->interactable());
    EXPECT_EQ(buton->gameObject()->GetComponent<eng::Image>()->sprite,
              s.market->randomButonKapaliImage);
    EXPECT_EQ(s.market->commonFiyatText->text, "550");
    buton->Click();
    s.market->RandomCommonAl();  // even called directly, the balance check holds
    // Gives a random pick time to run its course, so a purchase that started after all would show
    // in the checks below.
    s.host.RunFrames(120);
    EXPECT_EQ(Kayitli(Anahtarlar::Para), 549);
    EXPECT_EQ(Kayitli(Anahtarlar::kalanCommon), 7);
    EXPECT_TRUE(s.Olaylar("skin_unlock").empty());

    // One more coin and the same button buys.
    ShopWindowScene::kayit().SetInt(Anahtarlar::Para, 550);
    // The coin was written straight to the store, which the open window does not notice; this call
    // makes the button compare balance and price again.
    s.market->SatinAlmaButonuKapanmaAyari();
    EXPECT_TRUE(buton->interactable());
    EXPECT_EQ(buton->gameObject()->GetComponent<eng::Image>()->sprite,
              s.market->randomButonAcikImage);
}

// A full purchase: the tap starts a random pick that runs over several frames and blocks the other
// buttons, and the payment is checked once it has ended. The 500 coins go down to 0, the price
// rises by 50 to 550 and the remaining count drops from 8 to 7.
TEST_F(MarketTest, CommonPurchasePaysRaisesThePriceAndPutsTheWeaponInUse) {
    ShopWindowScene s;
    ShopWindowScene::KuruluKayit(500, 7);
    s.Start();
    s.AlButonu(s.market->commonFiyatText)->Click();
    s.host.Step();
    EXPECT_TRUE(s.market->ZiplamaSuruyor());
    EXPECT_TRUE(s.market->butonBloklayici->activeSelf()) << "other buttons are blocked";
    ASSERT_TRUE(s.SecimBitsin());

    EXPECT_EQ(Kayitli(Anahtarlar::Para), 0);
    EXPECT_EQ(Kayitli(Anahtarlar::commonFiyat), 550);
    EXPECT_EQ(s.market->commonFiyatText->text, "550");
    EXPECT_EQ(Kayitli(Anahtarlar::kalanCommon), 7);
    EXPECT_FALSE(s.market->butonBloklayici->activeSelf());

    auto secilen = s.market->kullanilanSilah;
    ASSERT_TRUE(secilen);
    EXPECT_NE(secilen, s.market->varsayilanSilah);
    // The pick is random, so the test checks the section the weapon hangs under instead of
    // expecting a name.
    EXPECT_EQ(secilen->transform()->parent()->gameObject()->name(), "common");
    EXPECT_EQ(Kayitli(secilen->N()), 2);
    EXPECT_EQ(Kayitli("Katana"), 1);
    EXPECT_EQ(s.market->silahOnilzeme->sprite, secilen->resim);

    const auto olaylar = s.Olaylar("skin_unlock");
    ASSERT_EQ(olaylar.size(), 1u);
    EXPECT_EQ(Metin(*olaylar[0], "name"), game::SilahAdi(secilen->silah));
    EXPECT_EQ(Metin(*olaylar[0], "rarity"), "common");
    // Now only 0 coins: the button shows it cannot buy.
    EXPECT_FALSE(s.AlButonu(s.market->commonFiyatText)->interactable());
}

// With a single candidate left there is nothing to choose between, so the purchase finishes inside
// the call, without the jumping highlight. The price still rises, from 1750 to 1900, although
// nothing remains to be bought.
TEST_F(MarketTest, LastUnownedWeaponOfASectionIsTakenAtOnce) {
    ShopWindowScene s;
    ShopWindowScene::KuruluKayit(5000);
    ShopWindowScene::kayit().SetInt(Anahtarlar::rareFiyat, 1750);
    // Five of the six rare weapons are marked as owned, which leaves only Kargi; the remaining
    // count set below has to agree with that.
    for (const char* n : {"Dadao", "Scimitar", "Suvari", "Sword", "Yatagan"})
        ShopWindowScene::kayit().SetInt(n, 1);
    ShopWindowScene::kayit().SetInt(Anahtarlar::kalanRare, 1);
    s.Start();
    // The rare tab has to be open first, because a purchase is refused while another tab is
    // selected.
    s.market->MarketButon(s.market->rareButon);

    s.market->RandomRareAl();
    // No highlight jumps, no wait: bought within the call.
    EXPECT_FALSE(s.market->ZiplamaSuruyor());
    EXPECT_EQ(Kayitli("Kargi"), 2);
    EXPECT_EQ(Kayitli(Anahtarlar::Para), 5000 - 1750);
    EXPECT_EQ(Kayitli(Anahtarlar::rareFiyat), 1900);
    EXPECT_EQ(Kayitli(Anahtarlar::kalanRare), 0);
    EXPECT_FALSE(s.market->rareFiyatText->transform()->parent()->gameObject()->activeSelf())
        << "a sold-out section hides its buy button";
    EXPECT_EQ(Metin(*s.Olaylar("skin_unlock").at(0), "rarity"), "rare");
}

TEST_F(MarketTest, RandomPickWaitsAddUpTo128SecondsWithOneHighlightAtATime) {
    // Steps of one millisecond keep the rounding of each wait to whole frames small. With 60
    // frames a second, a wait could run over by up to about 17 ms, and several of them would
    // exceed the 0.02 s tolerance.
    ShopWindowScene s(1.0 / 1000.0);
    ShopWindowScene::KuruluKayit(500);
    s.Start();
    const double basla = eng::Time::time();
    s.market->RandomCommonAl();
    // Holds the largest number of lit outlines seen in a frame. Comparing it with exactly 1 shows
    // both that something was lit and that two never were at once.
    int enFazlaVurgu = 0;
    ASSERT_TRUE(s.host.RunUntil(
        [&] {
            int yanan = 0;
            for (auto& u : s.Bolum(s.market->commonBolumu))
                yanan += u->GetComponent<eng::Outline>()->enabled() ? 1 : 0;
            enFazlaVurgu = std::max(enFazlaVurgu, yanan);
            return !s.market->ZiplamaSuruyor();
        },
        3000));
    EXPECT_NEAR(eng::Time::time() - basla, 1.28, 0.02);
    EXPECT_EQ(enFazlaVurgu, 1) << "the highlight jumps: one candidate lit at a time";
}

// Calls the advert results directly, without showing an advert. The common advert goes through the
// random pick but leaves balance and price alone, the rare one pays coins, and an epic one counts
// towards the weapon's unlock.
TEST_F(MarketTest, AdvertRewardsGrantWithoutCoinsAndTheRareAdvertAlwaysPays) {
    ShopWindowScene s;
    ShopWindowScene::KuruluKayit(300);
    for (const char* n : {"Dadao", "Scimitar", "Suvari", "Sword", "Yatagan", "Kargi"})
        ShopWindowScene::kayit().SetInt(n, 1);
    ShopWindowScene::kayit().SetInt(Anahtarlar::kalanRare, 0);
    s.Start();

    // The free common weapon: the event goes out, no coin leaves, the price stays.
    s.market->CommonReklamSonuc();
    // The free weapon is picked at random as well, so its grant is complete only when the pick has
    // ended.
    ASSERT_TRUE(s.SecimBitsin());
    EXPECT_EQ(Kayitli(Anahtarlar::Para), 300);
    EXPECT_EQ(Kayitli(Anahtarlar::commonFiyat), 500);
    EXPECT_EQ(Kayitli(Anahtarlar::kalanCommon), 7);
    ASSERT_EQ(s.Olaylar("skin_unlock").size(), 1u);
    EXPECT_EQ(Kayitli(s.market->kullanilanSilah->N()), 2);

    // Every rare weapon is owned, yet the coin advert pays each time.
    s.market->MarketButon(s.market->rareButon);
    s.market->RareReklamSonuc();
    s.host.RunFrames(90);
    s.market->RareReklamSonuc();
    s.host.RunFrames(90);
    // Two rewards of 200 on top of the 300 coins: 300 + 2 * 200 = 700.
    EXPECT_EQ(Kayitli(Anahtarlar::Para), 700);

    // An epic unlock reports its section as the rarity.
    auto khopesh = s.Urun("Khopesh");
    // The scene has already started, so the target is set in the store and in the product's own
    // field. With a target of 1, the single watched advert below unlocks the weapon.
    ShopWindowScene::kayit().SetInt("KhopeshhedefReklam", 1);
    khopesh->reklamAdet = 1;
    khopesh->ReklamIzlendi();
    EXPECT_EQ(Metin(*s.Olaylar("skin_unlock").back(), "rarity"), "epic");
    EXPECT_EQ(s.market->kullanilanSilah, khopesh);
}

// The selected tab's own button is locked while the others can be tapped, and selecting a tab
// swaps the visible section.
TEST_F(MarketTest, TabsSwitchSectionsAndOnlyTheChosenTabBuys) {
    ShopWindowScene s;
    ShopWindowScene::KuruluKayit(5000);
    s.Start();
    EXPECT_TRUE(s.market->commonBolumu->activeSelf());
    EXPECT_FALSE(s.market->commonButon->gameObject()->GetComponent<eng::Button>()->interactable());

    s.market->epicButon->gameObject()->GetComponent<eng::Button>()->Click();
    s.host.Step();
    EXPECT_TRUE(s.market->epicBolumu->activeSelf());
    EXPECT_FALSE(s.market->commonBolumu->activeSelf());
    EXPECT_TRUE(s.market->commonButon->gameObject()->GetComponent<eng::Button>()->interactable());
    EXPECT_EQ(s.market->epicButon->gameObject()->GetComponent<eng::Image>()->color,
              s.market->seciliRenk);

    // With 5000 coins both purchases could be paid for, so a refusal can come only from the
    // selected tab.
    s.market->RandomCommonAl();  // the common tab is not selected: refused
    s.market->RandomRareAl();
    s.host.RunFrames(10);
    EXPECT_FALSE(s.market->ZiplamaSuruyor());
    EXPECT_EQ(Kayitli(Anahtarlar::Para), 5000);
}

// Needs no coins: a tap on an owned weapon moves the value 2 to it and sets the former one to 1.
// The weapon in use has its button locked, and a weapon with value 0 ignores the tap.
TEST_F(MarketTest, TappingAnOwnedWeaponPutsItInUseAndTheOneInUseIgnoresTaps) {
    ShopWindowScene s;
    ShopWindowScene::KuruluKayit(0);
    ShopWindowScene::kayit().SetInt("Golf", 1);
    s.Start();
    auto golf = s.Urun("Golf");
    golf->GetComponent<eng::Button>()->Click();
    s.host.Step();
    EXPECT_EQ(s.market->kullanilanSilah, golf);
    EXPECT_EQ(Kayitli("Golf"), 2);
    EXPECT_EQ(Kayitli("Katana"), 1);
    EXPECT_FALSE(golf->GetComponent<eng::Button>()->interactable());
    EXPECT_TRUE(s.market->varsayilanSilah->GetComponent<eng::Button>()->interactable());

    // A weapon not owned does nothing when tapped.
    s.Urun("Boru")->GetComponent<eng::Button>()->Click();
    s.host.Step();
    EXPECT_EQ(s.market->kullanilanSilah, golf);
    EXPECT_EQ(Kayitli("Boru"), 0);
}

TEST_F(MarketTest, FirstRunWritesTheShopAndReloadsBeforeThePlayerCanAct) {
    ShopWindowScene s;
    // Loads and steps by hand so that the result of the very first frame can be seen.
    s.host.LoadScene([&s] { s.Build(); }, "shop");
    s.host.Step();  // the first frame sets the shop up and reloads at its end
    // One build comes from the load above and the second from the reload that ends the first
    // frame.
    EXPECT_EQ(s.builds, 2);
    EXPECT_EQ(Kayitli("Katana"), 2);
    EXPECT_EQ(Kayitli(Anahtarlar::commonFiyat), 500);
    EXPECT_EQ(Kayitli(Anahtarlar::rareFiyat), 1000);
    EXPECT_EQ(Kayitli(Anahtarlar::kalanCommon), 8);
    EXPECT_EQ(Kayitli(Anahtarlar::kalanRare), 6);
    EXPECT_EQ(Kayitli(Anahtarlar::kalanEpic), 12);
    // Advert targets in the order of the epic list: the first six weapons need 1, 1, 2, 2, 3 and 3
    // adverts, the other six have no target yet.
    const int hedefler[] = {1, 1, 2, 2, 3, 3, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(s.ui->epicUrunList.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(Kayitli(game::Anahtarlar::HedefReklam(s.ui->epicUrunList[i]->N())), hedefler[i]);
    // The reloaded scene finds a complete store: no further set-up, no further reload.
    s.host.RunFrames(3);
    EXPECT_EQ(s.builds, 2);
    EXPECT_EQ(s.market->kullanilanSilah, s.market->varsayilanSilah);
}

// The store knows the player but not the shop, so the set-up has to add the shop's keys without
// touching level and balance. At level 12 the bar weapons for levels 5 and 10 get a target of one
// advert; those from 15 up stay at 0.
TEST_F(MarketTest, ReturningPlayerGetsAdvertTargetsForBarWeaponsBelowTheirLevel) {
    ShopWindowScene s;
    ShopWindowScene::kayit().SetInt(Anahtarlar::Level, 12);
    ShopWindowScene::kayit().SetInt(Anahtarlar::Para, 4321);
    ShopWindowScene::kayit().SetInt(Anahtarlar::GDPR, 1);
    s.Start();
    ASSERT_EQ(s.ui->barUrunList.size(), 6u);
    const int seviyeler[] = {5, 10, 15, 20, 30, 40};
    for (std::size_t i = 0; i < 6; ++i) {
        auto& u = s.ui->barUrunList[i];
        EXPECT_EQ(u->acilacakLevel, seviyeler[i]);
        EXPECT_EQ(Kayitli(game::Anahtarlar::HedefReklam(u->N())), seviyeler[i] < 12 ? 1 : 0)
            << u->N();
    }
    EXPECT_EQ(Kayitli(Anahtarlar::Level), 12) << "the level is kept";
    EXPECT_EQ(Kayitli(Anahtarlar::Para), 4321) << "the balance is kept";
    EXPECT_EQ(Kayitli("Katana"), 2);
}

// The whole road in a level scene: an epic product's advert button asks for a real rewarded
// advert; each completed advert counts; the unlock switches the weapon the katana throws, and
// so does tapping another owned weapon.
TEST_F(MarketTest, AdvertButtonUnlocksThroughTheAdvertAndTheKatanaShowsTheWeaponInUse) {
    ShopWindowScene s(1.0 / 60.0, true);
    ShopWindowScene::KuruluKayit(0);
    // One advert is enough for Leonidas, so a single tap below has to unlock it.
    ShopWindowScene::kayit().SetInt("LeonidashedefReklam", 1);
    ShopWindowScene::kayit().SetInt("Golf", 1);
    s.Start();
    s.host.RunFrames(5);  // the first rewarded advert loads
    // The starting point: Katana is in use, so the later change can come only from the unlock.
    ASSERT_EQ(s.gc->silahSistem->seciliSilah, game::TumSilahlar::Katana);

    // The advert button is active in the hierarchy only while its section is shown, so the tab is
    // opened before the button is checked and tapped.
    s.market->MarketButon(s.market->epicButon);
    auto leonidas = s.Urun("Leonidas");
    auto reklamButonu = leonidas->reklamAdetText->transform()->parent()->gameObject();
    ASSERT_TRUE(reklamButonu->activeInHierarchy());
    reklamButonu->GetComponent<eng::Button>()->Click();
    // The advert has to be shown and completed before its reward reaches the product.
    s.host.RunFrames(10);
    EXPECT_EQ(s.ag().CallsOf("show", eng::AdFormat::Rewarded).size(), 1u);
    EXPECT_EQ(Kayitli("Leonidas"), 2);
    EXPECT_EQ(s.market->kullanilanSilah, leonidas);
    EXPECT_EQ(s.gc->silahSistem->seciliSilah, game::TumSilahlar::Leonidas);
    EXPECT_TRUE(s.gc->silahSistem->seciliSilahObje->activeSelf());
    EXPECT_FALSE(reklamButonu->activeSelf());

    // Golf sits in the common section, so that tab is opened again before the tap.
    s.market->MarketButon(s.market->commonButon);
    s.Urun("Golf")->GetComponent<eng::Button>()->Click();
    s.host.Step();
    EXPECT_EQ(s.gc->silahSistem->seciliSilah, game::TumSilahlar::Golf);
    EXPECT_EQ(s.gc->silahSistem->seciliSilahObje->name(), "Golf");
}

// A window already shown while the scene is built (as the start screen builds it), and the
// game controller wired only after the shop: the weapon stored as in use is still on the
// katana from the first frame.
TEST_F(MarketTest, StoredWeaponInUseReachesTheKatanaWhateverTheBuildOrder) {
    ShopWindowScene::KuruluKayit(0);
    // Katana is owned but not in use, so a fall back to the default weapon would show up as Katana
    // instead of Trident.
    ShopWindowScene::kayit().SetInt("Katana", 1);
    ShopWindowScene::kayit().SetInt("Trident", 2);
    eng::HeadlessHost host;
    eng::Ref<game::Market> market;
    eng::Ref<game::GameControl> gc;
    host.LoadScene([&] {
        eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
        auto canvas = eng::Canvas::Create("UI");
        auto ui = canvas->gameObject()->AddComponent<game::UIKontrol>();
        auto frame = eng::RectTransform::Create("Market", canvas->transform());
        content::BuildShopContents(frame->transform());
        market = frame->gameObject()->GetComponentInChildren<game::Market>(true);
        EXPECT_FALSE(market->kullanilanSilah) << "no product reads the store during the build";
        ui->marketObje = frame->gameObject();
        ui->market = market;
        auto oyuncu = eng::SceneObject::Create("Player");
        oyuncu->AddComponent<eng::Camera>();
        gc = eng::SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
        gc->oyuncu = oyuncu;
        auto katana = eng::SceneObject::Create("Katana");
        gc->silahSistem =
            content::BuildWeaponDisplay(content::WeaponSet::Build(), katana->transform());
    });
    // A single step has to be enough: the stored weapon must reach both the market and the katana
    // within the first frame.
    host.Step();
    ASSERT_TRUE(market->kullanilanSilah);
    EXPECT_EQ(market->kullanilanSilah->N(), "Trident");
    EXPECT_EQ(gc->silahSistem->seciliSilah, game::TumSilahlar::Trident);
    EXPECT_EQ(gc->silahSistem->seciliSilahObje->name(), "Trident");
}

}  // namespace
