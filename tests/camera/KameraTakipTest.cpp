/*
 * Plays KameraTakip's dash on a complete camera rig: out towards an enemy in slow motion, a wait,
 * and the way back. HareketeBasla starts it and HizliGeriBasla ends the stroke; the tests step
 * frames and watch geriDonuyor and hareketHalinde to follow its progress. During the dash the
 * shield and the death trigger are off the camera, and BakmaKodu and CamJump have
 * kameraHareketEdiyor raised, so what is handed back at the end matters as much as the movement.
 */
#include <gtest/gtest.h>

#include "camera/BakmaKodu.hpp"
#include "camera/CamJump.hpp"
#include "camera/KameraTakip.hpp"
#include "content/rig/CameraRig.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "platform/app/HeadlessHost.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace {

using eng::Vec3;

const Vec3 kBaslangic{0.0f, 2.0f, 0.0f};
const Vec3 kDusman{0.0f, 1.0f, 12.0f};

struct Rig {
    eng::HeadlessHost host{1.0 / 60.0};
    content::CameraRig r;

    Rig() {
        host.LoadScene([&] { r = content::BuildCameraRig(kBaslangic); });
        host.RunFrames(2);
    }
    game::KameraTakip& takip() { return *r.kameraTakip; }
    Vec3 Konum() const { return r.kamera->transform()->position(); }
};

TEST(KameraTakip, DashGlidesShortOfTheTargetInSlowMotionAndComesBack) {
    Rig t;
    const Vec3 kalkanYerel = t.r.kalkan->transform()->localPosition();
    const Vec3 kalkanDunya = t.r.kalkan->transform()->position();
    const Vec3 trigDunya = t.r.olumTrig->transform()->position();

    t.takip().HareketeBasla(kDusman, 5.0f);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    // The physics step shrinks with the time scale, 0.02 * 0.5 = 0.01, so the number of steps per
    // real second stays the same.
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.01f);
    // Start and enemy are about 12.04 apart, so stopping 5 short leaves a glide of about 7.04,
    // ending near (0, 1.42, 7.02).
    const Vec3 hedef = kBaslangic + glm::normalize(kDusman - kBaslangic) *
                                        (glm::length(kDusman - kBaslangic) - 5.0f);
    EXPECT_NEAR(glm::length(t.takip().gidilecekKonum - hedef), 0.0f, 1e-4f);
    EXPECT_TRUE(t.r.bakma->kameraHareketEdiyor);
    EXPECT_TRUE(t.r.camJump->kameraHareketEdiyor);
    EXPECT_FALSE(t.r.kalkan->transform()->parent());
    EXPECT_FALSE(t.r.olumTrig->transform()->parent());

    ASSERT_TRUE(t.host.RunUntil([&] { return t.takip().geriDonuyor; }, 2000));
    EXPECT_LT(glm::length(t.Konum() - hedef), 1.0f);
    // The shield and the death trigger stayed where they were in the world.
    EXPECT_EQ(t.r.kalkan->transform()->position(), kalkanDunya);
    EXPECT_EQ(t.r.olumTrig->transform()->position(), trigDunya);
    // It waits there until the stroke ends.
    t.host.RunSeconds(0.5);
    EXPECT_TRUE(t.takip().hareketHalinde);
    EXPECT_LT(glm::length(t.Konum() - hedef), 1.0f);

    t.takip().HizliGeriBasla();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
    ASSERT_TRUE(t.host.RunUntil([&] { return !t.takip().hareketHalinde; }, 2000));
    EXPECT_LT(glm::length(t.Konum() - kBaslangic), 0.1f);
    EXPECT_FALSE(t.r.bakma->kameraHareketEdiyor);
    EXPECT_FALSE(t.r.camJump->kameraHareketEdiyor);
    EXPECT_EQ(t.r.olumTrig->transform()->parent(), t.r.kamera->transform());
    EXPECT_EQ(t.r.kalkan->transform()->parent(), t.r.kamera->transform());
    // Compared without a tolerance: re-parenting that only kept the world position would carry the
    // camera's remaining error, up to 0.1, into this value.
    EXPECT_EQ(t.r.kalkan->transform()->localPosition(), kalkanYerel);
    EXPECT_FALSE(t.takip().kalkanAc);
}

TEST(KameraTakip, StrokeEndingEarlyStillArrivesThenReturns) {
    Rig t;
    t.takip().HareketeBasla(kDusman, 5.0f);
    t.host.RunFrames(3);
    // Three frames in, the camera is still on its way out. Normal time returns at once, but the
    // outward leg is finished before the return begins.
    t.takip().HizliGeriBasla();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    // Starts far above the distances in this scene, so the first sample replaces it and the
    // smallest gap to the goal is left at the end.
    float enYakin = 1e9f;
    ASSERT_TRUE(t.host.RunUntil(
        [&] {
            enYakin = std::min(enYakin, glm::length(t.Konum() - t.takip().gidilecekKonum));
            return !t.takip().hareketHalinde;
        },
        2000));
    EXPECT_LT(enYakin, 1.0f);
    EXPECT_GT(enYakin, 0.5f);  // it turns back as soon as it is within 1
    EXPECT_LT(glm::length(t.Konum() - kBaslangic), 0.1f);
}

TEST(KameraTakip, DeadPlayerGetsNoDash) {
    Rig t;
    t.r.camOlum->oldu = true;
    t.takip().HareketeBasla(kDusman, 5.0f);
    EXPECT_FALSE(t.takip().hareketHalinde);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(t.r.kalkan->transform()->parent(), t.r.kamera->transform());
    EXPECT_EQ(t.r.olumTrig->transform()->parent(), t.r.kamera->transform());
    t.host.RunFrames(30);
    EXPECT_EQ(t.Konum(), kBaslangic);
}

TEST(KameraTakip, ShieldAlreadyLooseStaysLoose) {
    Rig t;
    t.r.kalkan->transform()->SetParent(nullptr);
    // Taken after detaching, so this is the loose shield's own place. The dash puts back only what
    // it took off itself: the trigger returns to the camera, the shield does not.
    const Vec3 yer = t.r.kalkan->transform()->position();
    t.takip().HareketeBasla(kDusman, 5.0f);
    t.host.RunFrames(5);
    t.takip().HizliGeriBasla();
    ASSERT_TRUE(t.host.RunUntil([&] { return !t.takip().hareketHalinde; }, 2000));
    EXPECT_FALSE(t.r.kalkan->transform()->parent());
    EXPECT_EQ(t.r.kalkan->transform()->position(), yer);
    EXPECT_EQ(t.r.olumTrig->transform()->parent(), t.r.kamera->transform());
}

}  // namespace
