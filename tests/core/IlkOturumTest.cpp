/*
 * Checks how the stored level moves between the settings file, UIKontrol and LevelGosterge on
 * first launch, normal launch, repair, level-up and restart. A test prepares the store before
 * loading the scene, lets the host run some frames, then compares the file with the values in
 * memory. The number of scene builds tells whether a restart took place. GeciciKayit must be
 * created first, since the components read the shared store while the scene comes up.
 */
#include <gtest/gtest.h>

#include "core/Anahtarlar.hpp"
#include "core/GeciciKayit.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "ui/UIKontrol.hpp"

namespace {

using game::Anahtarlar;
using game::LevelGosterge;
using game::UIKontrol;

// The level scene's two owners of the stored level: the progress bar and the screen flow.
struct LevelSahnesi {
    int kurulum = 0;  // how many times the scene was built (1 + reloads)

    // Creates the screen controller before the bar; a separate test below uses the opposite order.
    void Kur() {
        ++kurulum;
        auto ui = eng::SceneObject::Create("UI");
        ui->AddComponent<UIKontrol>();
        auto bar = eng::SceneObject::Create("LevelBar");
        bar->AddComponent<LevelGosterge>();
    }
};

TEST(IlkOturum, FreshStoreWritesFirstRunValuesAndDoesNotRestart) {
    core_test::GeciciKayit depo;
    // Declared outside the block because the scene function holds a reference to it and both
    // launches add to the same count.
    LevelSahnesi sahne;
    {
        // The inner block ends the first launch before the store is examined and reopened.
        eng::HeadlessHost host;
        host.LoadScene([&] { sahne.Kur(); });
        host.RunFrames(3);
        EXPECT_TRUE(UIKontrol::ilkOturum);
        EXPECT_EQ(LevelGosterge::lg->mevcutLevel, 1);
    }

    auto& kayit = depo.kayit();
    for (const char* anahtar :
         {Anahtarlar::Level, Anahtarlar::Para, Anahtarlar::rateUs, Anahtarlar::Count}) {
        EXPECT_TRUE(kayit.HasKey(anahtar)) << anahtar;
    }
    EXPECT_EQ(kayit.GetInt(Anahtarlar::Level), 1);
    EXPECT_EQ(kayit.GetInt(Anahtarlar::Para), 0);
    EXPECT_EQ(kayit.GetInt(Anahtarlar::rateUs), 0);
    EXPECT_EQ(kayit.GetInt(Anahtarlar::Count), 1);
    // The first run fills in four keys and leaves this one absent.
    EXPECT_FALSE(kayit.HasKey(Anahtarlar::GDPR));
    EXPECT_EQ(sahne.kurulum, 1);

    // The next launch finds the store written and is no first run.
    depo.YenidenAc();
    eng::HeadlessHost sonraki;
    sonraki.LoadScene([&] { sahne.Kur(); });
    EXPECT_FALSE(UIKontrol::ilkOturum);
    EXPECT_EQ(LevelGosterge::lg->mevcutLevel, 1);
}

TEST(IlkOturum, StoredLevelIsReadAndNothingElseIsWritten) {
    core_test::GeciciKayit depo;
    depo.kayit().SetInt(Anahtarlar::Level, 7);
    depo.kayit().SetInt(Anahtarlar::Para, 340);
    eng::HeadlessHost host;
    LevelSahnesi sahne;
    host.LoadScene([&] { sahne.Kur(); });
    host.RunFrames(3);

    EXPECT_FALSE(UIKontrol::ilkOturum);
    EXPECT_EQ(LevelGosterge::lg->mevcutLevel, 7);
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Para), 340);
    // With a level present, the other first-run keys are not filled in, even though they are
    // missing here.
    EXPECT_FALSE(depo.kayit().HasKey(Anahtarlar::Count));
    EXPECT_FALSE(depo.kayit().HasKey(Anahtarlar::rateUs));
    EXPECT_EQ(sahne.kurulum, 1);
}

// 0 is the case the game knows; a damaged negative level gets the same repair.
class BozukLevel : public ::testing::TestWithParam<int> {};

// A readable but impossible level takes another path than a first run: the store is set to 1, the
// scene is reloaded once, the coins stay and ilkOturum is false.
TEST_P(BozukLevel, IsRewrittenAsOneAndTheSceneRestartsOnce) {
    core_test::GeciciKayit depo;
    depo.kayit().SetInt(Anahtarlar::Level, GetParam());
    depo.kayit().SetInt(Anahtarlar::Para, 55);
    eng::HeadlessHost host;
    LevelSahnesi sahne;
    host.LoadScene([&] { sahne.Kur(); });
    // Checked before any frame runs: the repair happens during loading, so the reloaded scene
    // already reads 1.
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Level), 1);
    // More frames than one restart needs, so that a repeating restart would push the count past 2.
    host.RunFrames(5);

    EXPECT_EQ(sahne.kurulum, 2);
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Level), 1);
    EXPECT_EQ(LevelGosterge::lg->mevcutLevel, 1);
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Para), 55);
    EXPECT_FALSE(UIKontrol::ilkOturum);
}

INSTANTIATE_TEST_SUITE_P(Degerler, BozukLevel, ::testing::Values(0, -3));

TEST(IlkOturum, RepairWorksWhenTheBarIsCreatedBeforeTheScreenController) {
    core_test::GeciciKayit depo;
    depo.kayit().SetInt(Anahtarlar::Level, 0);
    eng::HeadlessHost host;
    int kurulum = 0;
    host.LoadScene([&] {
        ++kurulum;
        // The bar now reads the level of 0 before the controller exists, and the outcome must
        // still be one repair and one restart.
        eng::SceneObject::Create("LevelBar")->AddComponent<LevelGosterge>();
        eng::SceneObject::Create("UI")->AddComponent<UIKontrol>();
    });
    host.RunFrames(3);
    EXPECT_EQ(kurulum, 2);
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Level), 1);
}

TEST(IlkOturum, RestartStoresTheLevelCounter) {
    core_test::GeciciKayit depo;
    depo.kayit().SetInt(Anahtarlar::Level, 4);
    eng::HeadlessHost host;
    LevelSahnesi sahne;
    host.LoadScene([&] { sahne.Kur(); });
    host.RunFrames(2);

    // Raises the level in memory to 5 while the file keeps 4 until the restart.
    LevelGosterge::lg->LevelAtla();
    EXPECT_EQ(LevelGosterge::lg->mevcutLevel, 5);
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Level), 4);  // not before the reload

    UIKontrol::ui->YenidenBasla();
    host.RunFrames(2);
    EXPECT_EQ(sahne.kurulum, 2);
    // The rebuilt bar reads its level from the store, so the 5 must have been written before the
    // reload.
    EXPECT_EQ(depo.kayit().GetInt(Anahtarlar::Level), 5);
    EXPECT_EQ(LevelGosterge::lg->mevcutLevel, 5);
}

TEST(IlkOturum, EachDeathStepsTheBarAndExtraDeathsKeepItFull) {
    core_test::GeciciKayit depo;
    depo.kayit().SetInt(Anahtarlar::Level, 3);
    eng::HeadlessHost host;
    eng::Ref<eng::Image> dolgu;
    eng::Ref<eng::Text> yazi;
    host.LoadScene([&] {
        auto bar = eng::SceneObject::Create("LevelBar")->AddComponent<LevelGosterge>();
        auto cubuk = eng::SceneObject::Create("bar");
        dolgu = cubuk->AddComponent<eng::Image>();
        yazi = eng::SceneObject::Create("level")->AddComponent<eng::Text>();
        // Wired inside the scene function, so the bar has its image, text and enemy count before
        // the first frame.
        bar->asamaBar = cubuk;
        bar->mevcutLevelText = yazi;
        bar->mevcutDusmanAdet = 4;
    });
    host.RunFrames(1);
    EXPECT_EQ(dolgu->fillAmount(), 0.0f);
    EXPECT_EQ(yazi->text, "3");

    // With 4 enemies, a death adds 1/4. The fifth call would give 1.25, but the fill stays at 1.
    const float beklenen[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float b : beklenen) {
        LevelGosterge::lg->AsamaYenile();
        EXPECT_FLOAT_EQ(dolgu->fillAmount(), b);
    }
    // The counter itself is not capped; it goes on to 5 while the bar stays full.
    EXPECT_EQ(LevelGosterge::lg->gecilmisAsamaAdet, 5);
    LevelGosterge::lg->LevelAtla();
    EXPECT_EQ(yazi->text, "4");
    // A level-up starts the count again at 0, together with the new number in the text.
    EXPECT_EQ(LevelGosterge::lg->gecilmisAsamaAdet, 0);
}

}  // namespace
