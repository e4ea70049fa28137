/*
 * Drives GameControl through a small hand-built level scene and checks the effects on the objects
 * wired to it and on shared static state. Sahne builds the objects and connects them, the fixture
 * loads it into a headless host, and the tests call the controller's word, power-up and panel
 * methods directly. Because scene loading reruns the build function, a restart is seen as a second
 * build. Kesilme::tekAtma and KatanaHareket::cizimMesafe are statics that outlive a scene, so
 * tests set or reset them explicitly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "camera/BakmaKodu.hpp"
#include "core/GameControl.hpp"
#include "cutting/Kesilme.hpp"
#include "cutting/MeshKontrol.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "levels/FinishBina.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/ui/Text.hpp"
#include "sword/KatanaHareket.hpp"
#include "ui/SilahSistem.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Vec3;
using game::GameControl;

// The start is away from the origin on each axis, so an offset from it cannot be mistaken for a
// fixed position.
const Vec3 kOyuncuBaslangic{3.0f, 1.0f, 4.0f};
const eng::Color kArkaPlan{0.1f, 0.3f, 0.5f, 1.0f};

// The level scene as far as the controller reaches: player camera with its aim and death
// trigger, the weapon display, the target selector, the finish and the floating word.
struct Sahne {
    // Goes up on each build, reloads included: 1 means no restart, 2 means one.
    int kurulum = 0;
    // When false, the build skips the player and its children, and the controller gets a null
    // oyuncu.
    bool oyuncuVar = true;
    Ref<GameControl> gc;
    Ref<SceneObject> oyuncu, kalkan, silah, sandik;
    Ref<eng::BoxCollider> olumKutusu;
    Ref<eng::Text> yazi;
    Ref<eng::Animation> yaziAnim;

    // Runs again on a reload and overwrites the references, so after a restart the members point
    // at the newest scene's objects.
    void Kur() {
        ++kurulum;
        if (oyuncuVar) {
            oyuncu = SceneObject::Create("Player");
            oyuncu->SetTag(eng::Camera::kMainCameraTag);
            oyuncu->transform()->SetPosition(kOyuncuBaslangic);
            // An unusual colour, so that finding it later as the fog colour shows it was taken
            // from this camera.
            oyuncu->AddComponent<eng::Camera>()->backgroundColor = kArkaPlan;
            auto bakma = oyuncu->AddComponent<game::BakmaKodu>();
            kalkan = SceneObject::Create("kalkan", oyuncu->transform());
            kalkan->SetActive(false);
            bakma->kalkan = kalkan;
            auto trig = SceneObject::Create("olumTrig", oyuncu->transform());
            olumKutusu = trig->AddComponent<eng::BoxCollider>();
            olumKutusu->SetTrigger(true);
            // Three different sizes, so that scaling the wrong axis or setting a fixed cube would
            // show.
            olumKutusu->SetSize(Vec3(1.0f, 2.0f, 0.5f));
            trig->AddComponent<game::CamOlumTrig>();
        }

        silah = SceneObject::Create("Katana");
        // Order matters: the tests fetch the single-throw effect as child 0 and the multi-cut
        // effect as child 1.
        for (const char* efekt : {"tekAtmaEfekt", "cokluKesimEfekt"}) {
            SceneObject::Create(efekt, silah->transform())->SetActive(false);
        }
        auto silahSistem = SceneObject::Create("Silahlar")->AddComponent<game::SilahSistem>();
        silahSistem->seciliSilahObje = silah;

        auto finish = SceneObject::Create("Finish");
        sandik = SceneObject::Create("sandik", finish->transform());
        sandik->SetActive(false);
        finish->AddComponent<game::FinishBina>()->sandik = sandik;

        auto kelime = SceneObject::Create("bonusText");
        yazi = kelime->AddComponent<eng::Text>();
        yaziAnim = kelime->AddComponent<eng::Animation>();
        auto klip = eng::AnimationClip::Create("YaziCik");
        // Lasts one second; the waiting times in the word tests are chosen against this length.
        klip->SetCurve("", "localScale.x", eng::AnimationCurve::EaseInOut(0, 0.5f, 1.0f, 1.0f));
        // Without this the clip could start by itself, and the playing checks would no longer tell
        // whether a word was called.
        yaziAnim->playAutomatically = false;
        yaziAnim->AddClip(klip);
        yaziAnim->SetClip(klip);

        auto secici = SceneObject::Create("MeshKontrol")->AddComponent<game::MeshKontrol>();

        // Added after the objects it refers to, and wired while the scene is still being built,
        // before any frame is run.
        gc = SceneObject::Create("GameControl")->AddComponent<GameControl>();
        gc->oyuncu = oyuncu;
        gc->silahSistem = silahSistem;
        gc->meshKontrol = secici;
        gc->bonusTextObje = kelime;
        gc->bonusTextList = {"Harika", "Super", "Muhtesem"};
        gc->oluMaterial = std::make_shared<eng::Material>("olu");
        gc->oluMateriali2 = std::make_shared<eng::Material>("kesik");
    }
};

// Resets the state that outlives a scene: the settings go to an in-memory store, and tekAtma
// starts out true so that the controller has something to clear.
class GameControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::StoredSettings::ReopenInMemory();
        game::Kesilme::tekAtma = true;  // left over from an earlier level
    }
    // Leaves the static flag off for tests in other files that share this process.
    void TearDown() override { game::Kesilme::tekAtma = false; }
    void Yukle() {
        host.LoadScene([this] { sahne.Kur(); });
        // Gives the components their start and a first update before a test looks at them.
        host.RunFrames(2);
    }
    // 1.2 s outlasts the one-second word clip, so the next word is allowed to show.
    void KelimeBitir() { host.RunSeconds(1.2); }

    Sahne sahne;
    eng::HeadlessHost host;
};

TEST_F(GameControlTest, StartPlacesThePlayerAndSharesTheDeadMaterials) {
    Yukle();
    EXPECT_TRUE(GameControl::gc == sahne.gc);
    EXPECT_TRUE(GameControl::oluMaterialS == sahne.gc->oluMaterial);
    EXPECT_TRUE(GameControl::oluMaterial2 == sahne.gc->oluMateriali2);
    EXPECT_FALSE(game::Kesilme::tekAtma) << "the single throw never carries over";
    auto t = sahne.oyuncu->transform();
    // From (3, 1, 4) the player moves to (3, 3, -1).
    EXPECT_TRUE(eng::math::Equal(t->position(), kOyuncuBaslangic + Vec3(0.0f, 2.0f, -5.0f)));
    EXPECT_LT(eng::math::Angle(t->rotation(), eng::math::Euler(-10.0f, 0.0f, 0.0f)), 1e-3f);
    EXPECT_EQ(eng::RenderSettings::Current().fogColor, kArkaPlan);
    EXPECT_EQ(sahne.kurulum, 1);
}

TEST_F(GameControlTest, AMissingPlayerRestartsTheLevel) {
    sahne.oyuncuVar = false;
    // The same function serves the first load and the reload. The flag is flipped after the first
    // build, so the second one has a player and the restarts stop there.
    host.LoadScene([this] {
        sahne.Kur();
        sahne.oyuncuVar = true;  // the reloaded scene has its player again
    });
    host.RunFrames(4);
    // Exactly two builds: one restart, and no loop of restarts in the frames that follow.
    EXPECT_EQ(sahne.kurulum, 2);
    EXPECT_TRUE(eng::math::Equal(sahne.oyuncu->transform()->position(),
                                 kOyuncuBaslangic + Vec3(0.0f, 2.0f, -5.0f)));
}

TEST_F(GameControlTest, APraiseWordIsNotReplacedWhileItPlays) {
    Yukle();
    sahne.gc->RewardWordCagir();
    const std::string ilk = sahne.yazi->text;
    const eng::Color ilkRenk = sahne.yazi->color;
    EXPECT_TRUE(ilk == "Harika" || ilk == "Super" || ilk == "Muhtesem") << ilk;
    EXPECT_TRUE(sahne.yaziAnim->IsPlaying());
    // Fully saturated and bright: the largest channel is 1, the smallest 0.
    EXPECT_NEAR(std::max({ilkRenk.x, ilkRenk.y, ilkRenk.z}), 1.0f, 1e-5f);
    EXPECT_NEAR(std::min({ilkRenk.x, ilkRenk.y, ilkRenk.z}), 0.0f, 1e-5f);
    EXPECT_EQ(ilkRenk.w, 1.0f);

    // A list of one word makes the next pick certain, so it can be told from the first word
    // whatever was drawn.
    sahne.gc->bonusTextList = {"Ikinci"};
    // Half of the clip: the first word is still playing, so both calls below must be ignored.
    host.RunSeconds(0.5);
    sahne.gc->RewardWordCagir();
    sahne.gc->FailWordCagir();
    EXPECT_EQ(sahne.yazi->text, ilk);
    EXPECT_EQ(sahne.yazi->color, ilkRenk);

    KelimeBitir();
    sahne.gc->RewardWordCagir();
    EXPECT_EQ(sahne.yazi->text, "Ikinci");

    // A scene without praise words shows nothing rather than failing.
    KelimeBitir();
    sahne.gc->bonusTextList.clear();
    sahne.gc->RewardWordCagir();
    EXPECT_EQ(sahne.yazi->text, "Ikinci");
    EXPECT_FALSE(sahne.yaziAnim->IsPlaying());
}

TEST_F(GameControlTest, TheMissWordIsAlwaysMissedInAMidGrey) {
    Yukle();
    // The grey is drawn anew for each call, so the range is checked over 40 samples.
    for (int i = 0; i < 40; ++i) {
        sahne.gc->FailWordCagir();
        const eng::Color c = sahne.yazi->color;
        EXPECT_EQ(sahne.yazi->text, "missed");
        EXPECT_FLOAT_EQ(c.x, c.y);
        EXPECT_FLOAT_EQ(c.y, c.z);
        EXPECT_GE(c.x, 0.25f);
        EXPECT_LE(c.x, 0.75f);
        EXPECT_EQ(c.w, 1.0f);
        // A word that is still playing blocks the next call, so without this stop the loop would
        // check the first colour 40 times.
        sahne.yaziAnim->Stop();
    }
}

TEST_F(GameControlTest, ShieldGrowsTheDeathTriggerFourfoldEachTime) {
    Yukle();
    sahne.gc->Kalkan();
    EXPECT_TRUE(sahne.kalkan->activeSelf());
    EXPECT_TRUE(game::CamOlumTrig::ct->kalkanVar);
    EXPECT_TRUE(eng::math::Equal(sahne.olumKutusu->size(), Vec3(4.0f, 8.0f, 2.0f)));
    sahne.gc->Kalkan();
    // The growth builds on the current size, not the original: 1 becomes 4, then 16.
    EXPECT_TRUE(eng::math::Equal(sahne.olumKutusu->size(), Vec3(16.0f, 32.0f, 8.0f)));
}

TEST_F(GameControlTest, MultiCutSetsTheReachTo50WhateverItWas) {
    Yukle();
    // Values above, at and below 50 show that the reach is set, neither added to nor just capped.
    for (float onceki : {100.0f, 50.0f, 7.0f}) {
        game::KatanaHareket::cizimMesafe = onceki;
        sahne.gc->CokluKesim();
        EXPECT_EQ(game::KatanaHareket::cizimMesafe, 50.0f);
    }
    EXPECT_TRUE(sahne.gc->meshKontrol->cokluKesim);
    EXPECT_TRUE(sahne.silah->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(sahne.silah->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(GameControlTest, PowerUpsWithoutTheirTargetsStillApplyTheRest) {
    Yukle();
    // Drops the references after the start, so each power-up meets null where it would switch an
    // effect or the selector.
    sahne.gc->silahSistem = nullptr;
    sahne.gc->meshKontrol = nullptr;
    game::KatanaHareket::cizimMesafe = 100.0f;
    sahne.gc->CokluKesim();
    sahne.gc->TekAtma();
    // The reach and the single throw are static state, so they must still be set without the scene
    // objects.
    EXPECT_EQ(game::KatanaHareket::cizimMesafe, 50.0f);
    EXPECT_TRUE(game::Kesilme::tekAtma);
}

TEST_F(GameControlTest, SingleThrowAndExtraCoins) {
    Yukle();
    sahne.gc->TekAtma();
    EXPECT_TRUE(game::Kesilme::tekAtma);
    EXPECT_TRUE(sahne.silah->transform()->GetChild(0)->gameObject()->activeSelf());
    sahne.gc->EkstraPara();
    EXPECT_TRUE(game::FinishBina::fb->sandikVar);
    EXPECT_TRUE(sahne.sandik->activeSelf());
}

TEST_F(GameControlTest, PlaneUretHangsASmallTaggedPanelOnTheTarget) {
    Yukle();
    sahne.gc->kesimPlaneSablon = eng::Prefab("panel", [](Ref<SceneObject>) {});
    auto hedef = SceneObject::Create("kutu");
    hedef->transform()->SetPosition(Vec3(1.0f, 2.0f, 9.0f));
    // Passed as a variable that the call sets to true once the panel has been made.
    bool yapildi = false;
    sahne.gc->PlaneUret(hedef->transform(), yapildi);
    EXPECT_TRUE(yapildi);
    ASSERT_EQ(hedef->transform()->childCount(), 1);
    auto panel = hedef->transform()->GetChild(0);
    EXPECT_EQ(panel->gameObject()->tag(), "KesimPaneli");
    // The world position equals the target's, so the panel sits at the target's origin instead of
    // being offset by (1, 2, 9) a second time.
    EXPECT_TRUE(eng::math::Equal(panel->position(), Vec3(1.0f, 2.0f, 9.0f)));
    EXPECT_LT(eng::math::Angle(panel->rotation(), eng::math::Euler(90.0f, 0.0f, 0.0f)), 1e-3f);
    EXPECT_TRUE(eng::math::Equal(panel->localScale(), Vec3(0.2f)));
}

}  // namespace
