/*
 * Drives sword strokes through the real input path on a headless roof and follows each from swipe
 * to cut. Screen points come from projected enemy bodies, Kaydir draws the stroke, and AtisiBitir
 * runs the throw to its end while calling a probe that looks at the state in flight. The cases
 * cover a kill, two enemies in line, a miss, a blocking panel, a lost run and a full clear by the
 * bot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RoofFixture.hpp"
#include "camera/KameraTakip.hpp"
#include "content/bot/AutoplayRun.hpp"
#include "core/GameControl.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/Text.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"
#include "sword/KatanaHareket.hpp"
#include "ui/UIKontrol.hpp"

namespace {

using e2e::RoofFixture;
using eng::Vec2;
using eng::Vec3;
using game::KatanaHareket;

TEST(Swipe, NeckStrokeKillsWithAHeadCutInSlowMotion) {
    RoofFixture f({Vec3(0.0f, 0.0f, 3.0f)});
    // Taken before the stroke, because the path may no longer lead to the head once it has been
    // cut off.
    eng::Ref<eng::Transform> kafaUstu = f.Kemik(0, "GovdeVeUzuv/UstGovde/Neck/Head/HeadTop");
    ASSERT_TRUE(kafaUstu);
    KatanaHareket& kt = *f.s.rig.katanaHareket;
    // Throws change these speeds for a while; the saved copy shows afterwards that they were
    // restored.
    const Vec3 kurulum = kt.kurulumHizlari();
    const Vec3 durak = f.s.rig.kamera->transform()->position();

    f.Kaydir(f.Boyun(0), 80.0f);
    bool yavasGoruldu = false;
    ASSERT_TRUE(f.AtisiBitir([&] {
        if (kt.ortaAsama()) {
            yavasGoruldu = true;
            EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
            EXPECT_TRUE(f.s.rig.kameraTakip->hareketHalinde);
        }
    }));
    // Without this flag the checks inside the probe would pass unnoticed if the middle phase never
    // came.
    EXPECT_TRUE(yavasGoruldu);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(kt.hizlar(), kurulum);

    EXPECT_FALSE(f.Yasiyor(0));
    EXPECT_FALSE(kafaUstu->IsChildOf(*f.s.enemies[0]->transform()));  // the head flew off
    // The bonus word is one of several, so the test asks only that the shown text is in the list.
    const std::string kelime = f.s.bonusText->GetComponent<eng::Text>()->text;
    const auto& kelimeler = f.s.gc->bonusTextList;
    EXPECT_NE(std::find(kelimeler.begin(), kelimeler.end(), kelime), kelimeler.end()) << kelime;

    // The rig comes back and takes its death trigger and shield with it again.
    ASSERT_TRUE(f.host.RunUntil([&] { return !f.s.rig.kameraTakip->hareketHalinde; }, 600));
    EXPECT_LT(glm::length(f.s.rig.kamera->transform()->position() - durak), 0.1f);
    EXPECT_EQ(f.s.rig.olumTrig->transform()->parent(), f.s.rig.kamera->transform());
    EXPECT_EQ(f.s.rig.kalkan->transform()->parent(), f.s.rig.kamera->transform());
}

TEST(Swipe, StrokeAcrossTwoEnemiesCutsOnlyTheNearest) {
    RoofFixture f({Vec3(-0.7f, 0.0f, 2.0f), Vec3(0.9f, 0.0f, 6.0f)});
    const int uzakParca = f.KesilebilirParca(1);
    const Vec2 yakin = f.Ekran(f.Govde(0));
    const Vec2 uzak = f.Ekran(f.Govde(1));
    const Vec2 yon = glm::normalize(uzak - yakin);
    // The stroke starts 60 pixels before the near body and ends 60 past the far one, so it crosses
    // both and only depth can decide who is cut.
    f.Kaydir(yakin - yon * 60.0f, uzak + yon * 60.0f);
    ASSERT_TRUE(f.AtisiBitir());
    f.host.RunSeconds(0.3);
    EXPECT_FALSE(f.Yasiyor(0));
    EXPECT_TRUE(f.Yasiyor(1));
    EXPECT_EQ(f.KesilebilirParca(1), uzakParca);
}

TEST(Swipe, StrokeThatMissesThrowsNothing) {
    RoofFixture f({Vec3(0.0f, 0.0f, 3.0f)});
    // The cut counter is static and carries over from earlier tests in the process, so it is
    // compared with its value before the stroke and not with zero.
    const int kesim = game::KesmeAlgoritmalari::kesmeIslemiAdedi;
    const Vec2 bos = f.Ekran(f.Govde(0)) + Vec2(0.0f, 400.0f);  // sky above the enemy
    f.Kaydir(bos - Vec2(60.0f, 0.0f), bos + Vec2(60.0f, 0.0f));
    f.host.RunFrames(6);
    EXPECT_TRUE(f.s.rig.kama->activeSelf());  // the wedge looks
    f.host.RunSeconds(0.5);
    EXPECT_FALSE(f.s.rig.kama->activeSelf());
    EXPECT_FALSE(f.s.rig.katanaHareket->hareket);
    EXPECT_FALSE(f.s.rig.kameraTakip->hareketHalinde);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(game::KesmeAlgoritmalari::kesmeIslemiAdedi, kesim);
    EXPECT_TRUE(f.Yasiyor(0));
}

TEST(Swipe, PanelBetweenCameraAndEnemyTakesAQuarterSpeedThrowWithoutDash) {
    RoofFixture f({Vec3(0.0f, 0.0f, 4.0f)});
    const Vec3 kam = f.s.rig.kamera->transform()->position();
    const Vec3 govde = f.Govde(0);
    eng::Ref<eng::SceneObject> panel = eng::SceneObject::Create("Panel");
    panel->SetTag("KesimPaneli");
    // The panel sits half-way along the line from camera to body, so a stroke aimed at the enemy
    // meets it first.
    panel->transform()->SetPosition(kam + (govde - kam) * 0.5f);
    panel->AddComponent<eng::BoxCollider>()->SetSize(Vec3(1.6f, 1.2f, 0.05f));
    eng::Ref<eng::Body> govdeP = panel->AddComponent<eng::Body>();
    // Without gravity the panel stays at that depth while the throw is under way.
    govdeP->SetUseGravity(false);
    f.host.RunFrames(2);
    const int parca = f.KesilebilirParca(0);
    KatanaHareket& kt = *f.s.rig.katanaHareket;
    const Vec3 kurulum = kt.kurulumHizlari();

    f.Kaydir(govde, 80.0f);
    bool ceyrek = false;
    ASSERT_TRUE(f.AtisiBitir([&] {
        if (!kt.sonAsama()) {
            // Only x and y drop to a quarter while z keeps its value. The flag gathers over the
            // frames, since one sighting before the last phase is enough.
            ceyrek = ceyrek || kt.hizlar() == Vec3(kurulum.x * 0.25f, kurulum.y * 0.25f, kurulum.z);
        }
        EXPECT_FALSE(f.s.rig.kameraTakip->hareketHalinde);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    }));
    EXPECT_TRUE(ceyrek);
    EXPECT_EQ(kt.hizlar(), kurulum);
    // The throw went to the panel's depth, not the enemy's.
    EXPECT_NEAR(glm::length(KatanaHareket::KatanaHedefKonum - kam),
                glm::length(panel->transform()->position() - kam), 1e-3f);
    EXPECT_TRUE(f.Yasiyor(0));
    EXPECT_EQ(f.KesilebilirParca(0), parca);
}

TEST(Swipe, EnemyReachingTheCameraEndsTheRun) {
    RoofFixture f({Vec3(0.0f, 0.0f, 2.0f)}, 0.0f);
    // Waits up to 40 seconds of game time for the enemy to walk up and set the flag.
    ASSERT_TRUE(f.host.RunUntil([&] { return f.s.rig.camOlum->oldu; }, 60 * 40));
    EXPECT_FALSE(game::UIKontrol::basladi);
    // No stroke is accepted any more.
    f.Kaydir(f.Govde(0), 80.0f);
    f.host.RunFrames(10);
    EXPECT_FALSE(f.s.rig.kama->activeSelf());
    EXPECT_FALSE(f.s.rig.katanaHareket->hareket);
}

TEST(Swipe, BotClearsTheRoof) {
    content::AutoplayRunOptions o;
    o.maxFrames = 60 * 60;
    const content::AutoplayStats s = content::RunAutoplayHeadless(o);
    EXPECT_EQ(s.state, "won") << s.ToJson();
    EXPECT_EQ(s.enemies_killed, 3);
    // A stroke cuts only the nearest enemy, so three kills need at least three strokes; misses may
    // push the counts higher.
    EXPECT_GE(s.cuts, 3);
    EXPECT_GE(s.swipes, 3);
    EXPECT_GT(s.sim_seconds, 1.0);
}

}  // namespace
