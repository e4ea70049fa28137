/*
 * Tests shop products against the settings store: what they read when they wake, how advert views
 * and bar rewards unlock them, and how damaged values are repaired. Each test prepares the store,
 * calls Baslat to build and show a ShopScene, then checks product fields, stored numbers or both.
 * The store is reached through one global instance, so the fixture swaps in an empty in-memory one
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "core/Anahtarlar.hpp"
#include "platform/log/Log.hpp"
#include "ui/ShopTestScene.hpp"
#include "ui/UrunIslemleri.hpp"

namespace {

using game::Anahtarlar;
using shop_test::ShopScene;

class UrunTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::StoredSettings::ReopenInMemory();
        eng::Log::ClearCaptured();
    }
    void TearDown() override { eng::StoredSettings::ReopenInMemory(); }

    // A store as the shop's set-up leaves it, the default weapon in use.
    static void KuruluKayit() {
        auto& k = ShopScene::kayit();
        k.SetInt(Anahtarlar::Level, 3);
        k.SetInt("Katana", 2);
        k.SetInt(Anahtarlar::commonFiyat, 500);
        k.SetInt(Anahtarlar::rareFiyat, 1000);
        // The stock counts match ShopScene's lists with nothing bought yet: 8 common, 6 rare, 12
        // epic.
        k.SetInt(Anahtarlar::kalanCommon, 8);
        k.SetInt(Anahtarlar::kalanRare, 6);
        k.SetInt(Anahtarlar::kalanEpic, 12);
    }

    // The store must be prepared before this, because showing the window wakes the products and
    // they read it then.
    void Baslat() {
        host_.LoadScene([this] { s_.Kur(); });
        s_.Ac();
    }

    // Climbs from the counter text to its button object, so it works only for products built with
    // an advert button.
    static bool ReklamButonuAcik(const eng::Ref<game::Urun>& u) {
        return u->reklamAdetText->transform()->parent()->gameObject()->activeSelf();
    }

    eng::HeadlessHost host_;
    ShopScene s_;
};

TEST_F(UrunTest, CreationReadsTheStoredStateAndShowsIt) {
    KuruluKayit();
    ShopScene::kayit().SetInt("Boru", 1);
    Baslat();

    const auto& katana = s_.varsayilan;
    EXPECT_TRUE(katana->sahiplik && katana->kullanim);
    EXPECT_EQ(s_.market->kullanilanSilah, katana);
    EXPECT_EQ(katana->GetComponent<eng::Image>()->color, game::UrunIslemleri::kKullanimRenk);
    EXPECT_FALSE(katana->GetComponent<eng::Button>()->interactable());
    EXPECT_TRUE(katana->GetComponent<eng::Outline>()->enabled());
    EXPECT_EQ(s_.market->silahOnilzeme->sprite, katana->resim);

    const auto& boru = s_.common[1];
    EXPECT_TRUE(boru->sahiplik);
    EXPECT_FALSE(boru->kullanim);
    EXPECT_EQ(boru->GetComponent<eng::Image>()->color, game::UrunIslemleri::kSahiplikRenk);
    EXPECT_TRUE(boru->GetComponent<eng::Button>()->interactable());
    auto resim = boru->transform()->GetChild(0)->gameObject()->GetComponent<eng::Image>();
    EXPECT_EQ(resim->sprite, boru->resim);

    const auto& machete = s_.common[0];
    EXPECT_FALSE(machete->sahiplik);
    EXPECT_NE(machete->GetComponent<eng::Image>()->color, game::UrunIslemleri::kSahiplikRenk);
}

TEST_F(UrunTest, AdvertCounterShowsProgressAndUnlocksAtTheTarget) {
    KuruluKayit();
    auto& k = ShopScene::kayit();
    // Views watched are stored under the name plus "Reklam", the target under the name plus
    // "hedefReklam"; here Mace has 1 of 3.
    k.SetInt("MaceReklam", 1);
    k.SetInt("MacehedefReklam", 3);
    k.SetInt("KhopeshhedefReklam", 2);
    k.SetInt("Khopesh", 1);  // owned: its counters no longer matter
    // 12 epics less the owned Khopesh, so the stock agrees with the products.
    k.SetInt(Anahtarlar::kalanEpic, 11);
    Baslat();

    const auto& mace = s_.epic[2];
    EXPECT_EQ(mace->reklamAdetText->text, "1/3");
    EXPECT_TRUE(ReklamButonuAcik(mace));
    EXPECT_FALSE(ReklamButonuAcik(s_.epic[0])) << "an owned product hides its advert button";
    EXPECT_FALSE(ReklamButonuAcik(s_.epic[6])) << "no target, no advert button";

    mace->ReklamIzlendi();
    EXPECT_EQ(mace->reklamAdetText->text, "2/3");
    EXPECT_FALSE(mace->sahiplik);
    // The third view reaches the target: Mace goes to in use, the katana drops from 2 to 1, and
    // the epic stock goes from 11 to 10.
    mace->ReklamIzlendi();
    EXPECT_EQ(k.GetInt("MaceReklam"), 3);
    EXPECT_TRUE(mace->sahiplik && mace->kullanim);
    EXPECT_EQ(ShopScene::N(mace), 2);
    EXPECT_EQ(ShopScene::N(s_.varsayilan), 1) << "the weapon in use before is only owned now";
    EXPECT_EQ(s_.market->kullanilanSilah, mace);
    EXPECT_EQ(s_.market->silahOnilzeme->sprite, mace->resim);
    EXPECT_FALSE(ReklamButonuAcik(mace));
    EXPECT_EQ(k.GetInt(Anahtarlar::kalanEpic), 10);
}

TEST_F(UrunTest, RewardBarGrantMarksInUseAndLateTargetOpensTheButton) {
    KuruluKayit();
    Baslat();
    const auto& balik = s_.epic[7];
    EXPECT_FALSE(ReklamButonuAcik(balik));
    // Balik had no target stored; this gives it a target of 1, hence "0/1".
    balik->SonradanReklamButonuAc();
    EXPECT_TRUE(ReklamButonuAcik(balik));
    EXPECT_EQ(balik->reklamAdetText->text, "0/1");
    EXPECT_EQ(ShopScene::kayit().GetInt("BalikhedefReklam"), 1);

    // Grants the weapon outright, with the advert counter still at 0 of 1.
    balik->BarItemAlindi();
    EXPECT_EQ(ShopScene::N(balik), 2);
    EXPECT_EQ(ShopScene::N(s_.varsayilan), 1);
    EXPECT_TRUE(balik->kullanim);
    EXPECT_FALSE(balik->GetComponent<eng::Button>()->interactable());
}

// Damaged stores: each case is repaired before the products read it, and logged.
TEST_F(UrunTest, DamagedStoreIsRepairedWithoutTakingAnOwnedWeapon) {
    // kayit is written over the set-up store, so it holds only the damage; beklenen lists just the
    // keys to check afterwards.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> kayit;
        std::vector<std::pair<std::string, int>> beklenen;
    };
    // Boru at 7 becomes owned but not in use, since the katana already is. With Boru and Mace both
    // at 2, Boru stays in use and Mace falls back to 1. Expected stock is what ownership leaves: 8
    // commons less Boru gives 7, 6 rares less Dadao gives 5. Prices go by purchases too: 550 for a
    // common with one bought, 1000 for a rare with none.
    const Case cases[] = {
        {"odd product values", {{"Boru", 7}, {"Golf", -3}}, {{"Boru", 1}, {"Golf", 0}}},
        {"two in use",
         {{"Katana", 1}, {"Boru", 2}, {"Mace", 2}},
         {{"Katana", 1}, {"Boru", 2}, {"Mace", 1}}},
        {"none in use", {{"Katana", 1}, {"Boru", 1}}, {{"Katana", 2}, {"Boru", 1}}},
        {"default lost while another is in use",
         {{"Katana", 0}, {"Boru", 2}},
         {{"Katana", 1}, {"Boru", 2}}},
        {"negative stock",
         {{Anahtarlar::kalanCommon, -4}, {"Boru", 1}},
         {{Anahtarlar::kalanCommon, 7}}},
        {"stock beyond the weapons left",
         {{Anahtarlar::kalanRare, 40}, {"Dadao", 1}},
         {{Anahtarlar::kalanRare, 5}}},
        {"absurd common price",
         {{Anahtarlar::commonFiyat, 99999}, {"Boru", 1}},
         {{Anahtarlar::commonFiyat, 550}}},
        {"negative rare price", {{Anahtarlar::rareFiyat, -5}}, {{Anahtarlar::rareFiyat, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::StoredSettings::ReopenInMemory();
        eng::Log::ClearCaptured();
        KuruluKayit();
        for (const auto& [anahtar, deger] : c.kayit)
            ShopScene::kayit().SetInt(anahtar, deger);
        // Kur appends to the product lists, so a used scene would keep the last case's products in
        // front.
        s_ = ShopScene{};
        Baslat();
        for (const auto& [anahtar, deger] : c.beklenen)
            EXPECT_EQ(ShopScene::kayit().GetInt(anahtar), deger) << anahtar;
        EXPECT_TRUE(eng::Log::Contains("repaired"));
        int kullanimda = 0;
        for (auto& u : s_.market->TumUrunler())
            kullanimda += u->kullanim ? 1 : 0;
        EXPECT_EQ(kullanimda, 1) << "exactly one weapon in use";
    }
}

TEST_F(UrunTest, MissingPriceIsRepairedButAFirstRunIsLeftToTheSetUp) {
    KuruluKayit();
    ShopScene::kayit().DeleteKey(Anahtarlar::commonFiyat);
    Baslat();
    EXPECT_EQ(ShopScene::kayit().GetInt(Anahtarlar::commonFiyat), 500);

    // An empty store counts as a first run. HasKey is checked below because the keys must stay
    // absent, not merely read as 0.
    eng::StoredSettings::ReopenInMemory();
    s_ = ShopScene{};
    Baslat();
    EXPECT_FALSE(ShopScene::kayit().HasKey(Anahtarlar::commonFiyat));
    EXPECT_FALSE(ShopScene::kayit().HasKey("Katana"));
}

}  // namespace
