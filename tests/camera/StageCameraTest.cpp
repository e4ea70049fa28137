#include <gtest/gtest.h>

#include "StageLevel.hpp"
#include "camera/KameraTakip.hpp"
#include "platform/device/Screen.hpp"
#include "platform/physics/ConstantForce.hpp"
#include "sword/KatanaHareket.hpp"
#include "ui/UIKontrol.hpp"

namespace {

using eng::Vec3;
using stagetest::StageLevel;

const std::vector<Vec3> kIkiAdam = {{-2.0f, 0.0f, 27.0f}, {2.0f, 0.0f, 30.0f}};

// Arrived at the gang stop with the stage camera in charge.
struct AtTheGang : StageLevel {
    AtTheGang()
        : StageLevel(
              {{{0.0f, 2.4f, 0.0f}}, {{0.0f, 2.4f, 20.0f}, kIkiAdam}, {{0.0f, 2.4f, 40.0f}}}) {
        kontrol().CamYeniPosGecDirekt();
        Arrive(1);
        host.RunFrames(1);
    }
    game::KameraHareket& kh() { return *rig.kameraHareket; }
    void Hold() {
        host.input().PressAt({270.0f, 300.0f});
        host.input().NextFrame();
    }
};

TEST(StageCamera, HoldingWithEnemiesNearSlowsTimeNextFrameButNotFromExactly08) {
    for (const float baslangic : {1.0f, 0.8f}) {
        AtTheGang g;
        ASSERT_TRUE(g.jump().kameraHareketEdiyor);
        eng::Time::SetTimeScale(baslangic);
        eng::Time::SetFixedDeltaTime(0.02f * baslangic);
        g.Hold();
        g.host.RunFrames(1);
        if (baslangic > 0.8f) {
            EXPECT_FLOAT_EQ(eng::Time::timeScale(), g.kh().timeScale);
            EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), g.kh().timeScale * 0.02f);
            const auto cf = g.enemies[0]->GetComponent<game::RagdolKontrol>()->cf;
            EXPECT_EQ(cf->torque(), eng::kRight * 100.0f);  // the matching torque
        } else {
            EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.8f);
        }
    }
}

TEST(StageCamera, NormalSpeedLiftsTheAimingTorque) {
    AtTheGang g;
    g.Hold();
    g.host.RunFrames(1);
    g.rig.kameraTakip->HareketeBasla(g.enemies[0]->transform()->position(), 5.0f);
    g.rig.kameraTakip->HizliGeriBasla();  // the katana's stroke ended
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    for (const auto& e : g.enemies) {
        EXPECT_EQ(e->GetComponent<game::RagdolKontrol>()->cf->torque(), Vec3(0.0f));
    }
}

TEST(StageCamera, TheTargetHoldsWhileTheFingerIsDown) {
    AtTheGang g;
    g.host.RunFrames(2);
    // The enemy nearest the stage centre is the target; make the other one nearer.
    const eng::Ref<eng::SceneObject> once = g.kh().hedef;
    ASSERT_TRUE(once);
    const eng::Ref<eng::SceneObject> diger = once == g.enemies[0] ? g.enemies[1] : g.enemies[0];
    g.Hold();
    diger->transform()->SetPosition(g.stops[1]->transform()->position() + Vec3(0.0f, -1.4f, 1.0f));
    g.host.RunFrames(5);
    EXPECT_EQ(g.kh().hedef, once);
    g.host.input().ReleaseAt({270.0f, 300.0f});
    g.host.input().NextFrame();
    g.host.RunFrames(3);
    EXPECT_EQ(g.kh().hedef, diger);
    EXPECT_NEAR(glm::length(g.kh().hedefKonum - g.kh().KonumCevir(*diger)), 0.0f, 0.5f);
}

TEST(StageCamera, GlidingTowardsAnEnemyOffToTheSideKeepsTheKatanaReady) {
    // The approach point of this enemy lies far from the stop: the camera glides out of the
    // arrival distance, and it still fights at that stop.
    StageLevel l({{{0.0f, 2.4f, 0.0f}}, {{0.0f, 2.4f, 20.0f}, {{7.0f, 0.0f, 26.0f}}}});
    game::UIKontrol::basladi = true;
    EXPECT_FALSE(l.jump().Durakta());
    l.kontrol().CamYeniPosGecDirekt();
    EXPECT_FALSE(l.jump().Durakta());  // on the way
    ASSERT_TRUE(l.Arrive(1));
    const Vec3 durak = l.stops[1]->transform()->position();
    ASSERT_TRUE(l.host.RunUntil(
        [&] { return glm::length(l.Kamera() - durak) > game::CamJump::kVarisMesafesi; }, 120));
    l.host.RunFrames(2);
    ASSERT_FALSE(l.jump().ziplandi);
    EXPECT_TRUE(l.jump().Durakta());
    l.host.input().PressAt({270.0f, 600.0f});
    l.host.input().NextFrame();
    l.host.RunFrames(1);
    EXPECT_TRUE(l.rig.katanaHareket->cizgiAcik());  // the stroke is taken
    game::UIKontrol::basladi = false;
}

TEST(StageCamera, AStageClearedBehindTheCameraAdvancesTwice) {
    // The next stop (z 22) lies behind a camera that has glided on to z 24.
    StageLevel l({{{0.0f, 2.4f, 0.0f}},
                  {{0.0f, 2.4f, 20.0f}, {{0.0f, 0.0f, 28.0f}}},
                  {{0.0f, 2.4f, 22.0f}},
                  {{0.0f, 2.4f, 50.0f}}});
    l.kontrol().CamYeniPosGecDirekt();
    ASSERT_TRUE(l.Arrive(1));
    l.host.RunFrames(1);
    l.rig.kamera->transform()->SetPosition({0.0f, 2.4f, 24.0f});
    l.jump().kameraHareketEdiyor = true;
    l.enemies[0]->GetComponent<game::RagdolKontrol>()->DusmanOlum(false);
    ASSERT_TRUE(l.host.RunUntil([&] { return l.kontrol().sira > 1; }, 60));
    EXPECT_EQ(l.kontrol().sira, 3);
    EXPECT_TRUE(l.rig.kameraHareket->yeniMekan);
    EXPECT_NEAR(glm::length(l.stops[2]->transform()->position() - Vec3(0.0f, 2.4f, 24.0f)), 0.0f,
                0.5f);  // the overtaken stop was moved to where the camera stood
}

TEST(StageCamera, ADeadTargetIsReplacedByTheNearestToTheCentre) {
    AtTheGang g;
    g.host.RunFrames(2);
    const eng::Ref<eng::SceneObject> once = g.kh().hedef;
    once->GetComponent<game::RagdolKontrol>()->DusmanOlum(false);
    g.host.RunSeconds(0.2);
    ASSERT_EQ(g.gangs[1]->dusmanlar->size(), 1u);
    EXPECT_EQ(g.kh().hedef, g.gangs[1]->dusmanlar->front());
}

}  // namespace

namespace {

TEST(StageCamera, OneClearingMovesOnOneStopWhenBothControllersSeeIt) {
    stagetest::StageLevel l({{{0.0f, 2.4f, 0.0f}},
                             {{0.0f, 2.4f, 20.0f}, {{0.0f, 0.0f, 26.0f}}},
                             {{0.0f, 2.4f, 40.0f}, {{0.0f, 0.0f, 46.0f}}},
                             {{0.0f, 2.4f, 60.0f}}});
    l.kontrol().CamYeniPosGecDirekt();
    ASSERT_TRUE(l.Arrive(1));
    l.host.RunFrames(1);
    ASSERT_TRUE(l.jump().kameraHareketEdiyor);  // the stage camera is in charge
    ASSERT_TRUE(l.jump().ziplandi);             // and the stage controller sees the arrival
    const eng::Vec3 sonraki = l.stops[2]->transform()->position();
    l.enemies[0]->GetComponent<game::RagdolKontrol>()->DusmanOlum(false);
    ASSERT_TRUE(l.host.RunUntil([&] { return l.kontrol().sira > 1; }, 60));
    l.host.RunFrames(5);
    EXPECT_EQ(l.kontrol().sira, 2);
    // The next gang's stop stays where it was, with its enemy.
    EXPECT_NEAR(l.stops[2]->transform()->position().z, sonraki.z, 1e-3f);
    EXPECT_GT(l.enemies[1]->transform()->position().z, 45.0f);
}

}  // namespace
