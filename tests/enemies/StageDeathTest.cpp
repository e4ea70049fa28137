/*
 * Plays the end of a run: an enemy reaches the trigger box kept ahead of the camera, the stage
 * freezes, and the player continues or declines. The fixture lays out three stops and brings the
 * camera to the second, where the enemies are. The trigger component holds the shared outcome: the
 * lost flag, the shield flag and a record of the frozen bodies with their velocities. Continuing
 * and declining both release the stage from that state, so their tests wait for the loss first.
 * Other tests pin down where the box sits and how a fallen enemy dies.
 */
#include <gtest/gtest.h>

#include "camera/KameraTakip.hpp"
#include "camera/StageLevel.hpp"
#include "content/enemy/LyingReach.hpp"
#include "core/GameControl.hpp"
#include "cutting/Kesilme.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/ConstantForce.hpp"
#include "sword/KatanaHareket.hpp"
#include "sword/KilicKontrol.hpp"
#include "ui/UIKontrol.hpp"

namespace {

using eng::Vec3;
using game::CamOlumTrig;
using stagetest::StageLevel;

// A gang stop with enemies a few steps ahead; the camera arrives and the gang sets off.
struct Fight : StageLevel {
    eng::Ref<game::GameControl> gc;
    eng::Ref<game::LevelGosterge> bar;

    // Stops lie at z = 0, 20 and 60, and the enemies belong to the second, index 1. Tests
    // therefore begin with the camera at about z = 20, and an enemy at z = 24.5 stands some 4.5
    // ahead of it.
    explicit Fight(std::vector<Vec3> feet, double frameSeconds = 1.0 / 60.0)
        : StageLevel(
              {{{0.0f, 2.4f, 0.0f}}, {{0.0f, 2.4f, 20.0f}, std::move(feet)}, {{0.0f, 2.4f, 60.0f}}},
              frameSeconds) {
        gc = eng::SceneObject::Create("GameControl")->AddComponent<game::GameControl>();
        gc->oyuncu = rig.oyuncu;
        gc->meshKontrol = rig.meshKontrol;
        bar = eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
        host.RunFrames(1);
        kontrol().CamYeniPosGecDirekt();
        Arrive(1);
    }
    CamOlumTrig& trig() { return *rig.camOlum; }
    eng::BoxCollider& box() { return *rig.olumTrig->GetComponent<eng::BoxCollider>(); }
    // Turns seconds into a frame budget by the host's frame length, whatever the time scale: 25 s
    // at 60 frames a second is about 1500 frames, which at scale 0.3 is 7.5 s of game time.
    // Returns false if the budget runs out first.
    bool RunUntilLost(float seconds) {
        return host.RunUntil([&] { return trig().oldu; },
                             static_cast<int>(seconds / host.frameSeconds()));
    }
    game::RagdolKontrol& Rk(std::size_t i) {
        return *enemies[i]->GetComponent<game::RagdolKontrol>();
    }
};

const std::vector<Vec3> kYakin = {{0.0f, 0.0f, 24.5f}};

TEST(StageDeath, ShieldTakesTheFirstContactAndTheNextLoses) {
    Fight f({{0.0f, 0.0f, 24.5f}, {0.6f, 0.0f, 27.5f}});
    const Vec3 kutu = f.box().size();
    f.gc->Kalkan();
    EXPECT_TRUE(f.rig.kalkan->activeSelf());
    EXPECT_TRUE(f.trig().kalkanVar);
    // The shield enlarges the box fourfold along each axis while it is up; the size was copied
    // beforehand so the shrink back after contact can be checked as well.
    EXPECT_EQ(f.box().size(), kutu * 4.0f);
    ASSERT_TRUE(f.host.RunUntil([&] { return !f.trig().kalkanVar; }, 20 * 60));
    EXPECT_FALSE(f.trig().oldu);
    EXPECT_EQ(f.box().size(), kutu);
    EXPECT_FALSE(f.rig.kalkan->transform()->parent());
    ASSERT_TRUE(f.rig.kalkan->GetComponent<eng::Body>());
    EXPECT_TRUE(
        f.rig.kalkan->transform()->GetChild(0)->gameObject()->GetComponent<eng::BoxCollider>());
    ASSERT_TRUE(f.RunUntilLost(25.0f));
}

TEST(StageDeath, ALossFreezesTheStageAndLaterContactsChangeNothing) {
    Fight f({{-0.3f, 0.0f, 24.0f}, {0.4f, 0.0f, 24.6f}});
    // Slow motion is on before the loss to show that losing puts the time scale back to 1; the
    // fixed step shrinks with it, 0.02 * 0.3 = 0.006.
    eng::Time::SetTimeScale(0.3f);
    eng::Time::SetFixedDeltaTime(0.006f);
    ASSERT_TRUE(f.RunUntilLost(25.0f));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(game::UIKontrol::basladi);
    const eng::Ref<eng::SceneObject> ilk = f.trig().carpanAdam;
    const std::size_t kayit = f.trig().tumRigidler.size();
    EXPECT_EQ(kayit, 2u * 11u);  // every body of both enemies
    f.host.RunSeconds(3.0);      // the second one walks in too
    EXPECT_EQ(f.trig().carpanAdam, ilk);
    EXPECT_EQ(f.trig().tumRigidler.size(), kayit);
    for (const game::Rigidler& r : f.trig().tumRigidler)
        EXPECT_TRUE(r.rigid->isKinematic());
}

TEST(StageDeath, ContinueKillsTheWholeStageOnceEachAndMovesOn) {
    Fight f({{0.0f, 0.0f, 24.5f}, {-2.0f, 0.0f, 30.0f}, {2.0f, 0.0f, 31.0f}});
    // The hand-held sword on the camera's first child is put away with the loss.
    eng::Ref<eng::SceneObject> kilic = eng::SceneObject::Create("Kilic", f.rig.kamera->transform());
    kilic->transform()->SetAsFirstSibling();
    eng::Ref<game::KilicKontrol> kk = kilic->AddComponent<game::KilicKontrol>();
    ASSERT_TRUE(f.RunUntilLost(25.0f));
    EXPECT_FALSE(kk->enabled());
    f.host.RunSeconds(0.5);
    f.trig().VideoluRespawn();
    EXPECT_TRUE(kk->enabled());
    EXPECT_FALSE(f.trig().oldu);
    EXPECT_TRUE(game::UIKontrol::basladi);
    for (std::size_t i = 0; i < f.enemies.size(); ++i)
        EXPECT_FALSE(f.Rk(i).YasiyorMu) << i;
    EXPECT_EQ(f.bar->gecilmisAsamaAdet, 3);
    for (const game::Rigidler& r : f.trig().tumRigidler)
        EXPECT_FALSE(r.rigid->isKinematic());
    ASSERT_TRUE(f.host.RunUntil([&] { return f.kontrol().sira == 2; }, 120));
    // Read again after the camera has moved on, so a death counted twice or late would show up as
    // more than 3.
    EXPECT_EQ(f.bar->gecilmisAsamaAdet, 3);
}

TEST(StageDeath, DeclineResumesTheRecordedVelocitiesAndTheCameraFallsOver) {
    Fight f(kYakin);
    ASSERT_TRUE(f.RunUntilLost(25.0f));
    f.host.RunSeconds(0.5);
    std::vector<Vec3> hizlar;
    for (const game::Rigidler& r : f.trig().tumRigidler)
        hizlar.push_back(r.hiz);
    f.trig().NoThanksOlmus();
    // No frame may run before this comparison, since a physics step could change the velocities
    // that were just restored.
    for (std::size_t i = 0; i < hizlar.size(); ++i) {
        EXPECT_EQ(f.trig().tumRigidler[i].rigid->velocity(), hizlar[i]) << i;
    }
    EXPECT_FALSE(f.rig.bakma->enabled());
    EXPECT_FALSE(f.rig.camJump->enabled());
    EXPECT_FALSE(f.rig.kontrol->enabled());
    EXPECT_FALSE(f.rig.katanaHareket->enabled());

    const Vec3 once = f.Kamera();
    f.host.RunSeconds(0.5);
    EXPECT_NEAR(glm::length(f.Kamera() - once), 2.5f, 0.2f);  // 5 per second for half a second
    // Taken 0.5 s after declining, when the roll begins, so the 2.5 s that follow give 30 * 2.5 =
    // 75 degrees.
    const eng::Quat batma = f.rig.kamera->transform()->rotation();
    f.host.RunSeconds(2.5);
    const float yuvarlanma = eng::math::Angle(batma, f.rig.kamera->transform()->rotation());
    EXPECT_NEAR(yuvarlanma, 75.0f, 3.0f);  // 30 per second from 0.5 s to 3 s
    const eng::Transform& k = *f.rig.kamera->transform();
    const Vec3 sonKonum = k.position();
    const eng::Quat sonAci = k.rotation();
    f.host.RunSeconds(1.0);
    EXPECT_EQ(k.position(), sonKonum);
    EXPECT_EQ(k.rotation(), sonAci);
}

TEST(StageDeath, TheTriggerKeepsItsPlaceThroughDashesAndAim) {
    Fight f({{-3.0f, 0.0f, 40.0f}, {3.0f, 0.0f, 40.0f}});
    const eng::Transform& kamera = *f.rig.kamera->transform();
    // Gives the box's position relative to the camera in the frame of DuzYon, so a box that moves
    // and turns along with the camera keeps the same value.
    auto Ofset = [&] {
        return glm::inverse(CamOlumTrig::DuzYon(kamera)) *
               (f.rig.olumTrig->transform()->position() - kamera.position());
    };
    f.host.RunFrames(2);
    const Vec3 once = Ofset();
    EXPECT_GT(once.z, 0.3f);  // ahead of the camera
    // Dashes alternate between the two enemies, starting with index 1, and are compared with the
    // same first offset, so errors that add up from one dash to the next are caught.
    for (int dash = 1; dash <= 4; ++dash) {
        game::KameraTakip& takip = *f.rig.kameraTakip;
        takip.HareketeBasla(f.enemies[dash % 2]->transform()->position(), 5.0f);
        f.host.RunUntil([&] { return takip.geriDonuyor; }, 600);
        if (dash == 4) {
            // A stroke during the glide back: the dash starts over from where the rig is.
            takip.HizliGeriBasla();
            f.host.RunFrames(10);
            takip.HareketeBasla(f.enemies[0]->transform()->position(), 5.0f);
            f.host.RunUntil([&] { return takip.geriDonuyor; }, 600);
        }
        takip.HizliGeriBasla();
        ASSERT_TRUE(f.host.RunUntil([&] { return !takip.hareketHalinde; }, 900)) << dash;
        f.host.RunFrames(1);
        EXPECT_NEAR(glm::length(Ofset() - once), 0.0f, 1e-3f) << dash;
        EXPECT_LT(eng::math::Angle(f.rig.olumTrig->transform()->rotation(), eng::kIdentity), 0.01f);
    }
    // Looking steeply down at a near enemy does not swing the box forward.
    f.rig.kamera->transform()->SetRotation(eng::math::Euler(70.0f, 0.0f, 0.0f));
    f.host.RunFrames(1);
    EXPECT_NEAR(glm::length(Ofset() - once), 0.0f, 0.2f);
}

TEST(StageDeath, TheLastEnemyToArriveLosesTheRunAtAnyFrameRate) {
    struct Case {
        double frame;
        float scale;
        bool dash;
    };
    for (const Case c : {Case{1.0 / 30.0, 1.0f, true}, Case{1.0 / 50.0, 1.0f, false},
                         Case{1.0 / 70.0, 1.0f, true}, Case{1.0 / 60.0, 0.3f, true}}) {
        Fight f({{-2.5f, 0.0f, 27.0f}, {2.5f, 0.0f, 28.0f}, {0.0f, 0.0f, 30.0f}}, c.frame);
        // The first two enemies are killed on the way, which leaves the third as the one that has
        // to reach the box. With dash set, the kill comes at the far end of the dash and the
        // return starts straight after it.
        for (std::size_t i = 0; i < 2; ++i) {
            if (c.dash) {
                f.rig.kameraTakip->HareketeBasla(f.enemies[i]->transform()->position(), 5.0f);
                f.host.RunUntil([&] { return f.rig.kameraTakip->geriDonuyor; }, 600);
            }
            f.Rk(i).DusmanOlum(false);
            if (c.dash) f.rig.kameraTakip->HizliGeriBasla();
            f.host.RunSeconds(0.3);
        }
        eng::Time::SetTimeScale(c.scale);
        eng::Time::SetFixedDeltaTime(0.02f * c.scale);
        // Negative until the last enemy first comes within 2 of the camera horizontally. The time
        // is unscaled, so the 2 s limit below means the same at scale 0.3 as at full speed.
        double vardi = -1.0;
        ASSERT_TRUE(f.host.RunUntil(
            [&] {
                Vec3 d = f.enemies[2]->transform()->position() - f.Kamera();
                d.y = 0.0f;
                if (vardi < 0.0 && glm::length(d) < 2.0f)
                    vardi = f.host.engine().clocks().unscaledTime;
                return f.trig().oldu;
            },
            static_cast<int>(60.0 / c.frame)))
            << c.frame;
        // Guards the subtraction: a loss before the enemy got that close would leave -1 here.
        ASSERT_GE(vardi, 0.0);
        EXPECT_LT(f.host.engine().clocks().unscaledTime - vardi, 2.0) << c.frame << " " << c.scale;
    }
}

TEST(StageDeath, AKnockedDownLivingEnemyDiesByLyingOnTheRoof) {
    for (const bool reach : {true, false}) {
        Fight f({{0.0f, 0.0f, 30.0f}});
        game::RagdolKontrol& rk = f.Rk(0);
        // Limp on its back across two crates (not the building), which hold its pelvis off
        // the roof as its own shoulders and legs would.
        for (const float z : {29.4f, 30.6f}) {
            eng::Ref<eng::SceneObject> kasa = eng::SceneObject::Create("kasa");
            // Centred at 0.11 with a height of 0.22, each crate rests on the roof at y = 0 and its
            // top is at 0.22, under a pelvis placed at 0.36.
            kasa->transform()->SetPosition({0.0f, 0.11f, z});
            kasa->AddComponent<eng::BoxCollider>()->SetSize({1.2f, 0.22f, 0.3f});
        }
        f.enemies[0]->GetComponentInChildren<eng::ConstantForce>()->SetForce(Vec3(0.0f));
        f.enemies[0]->transform()->SetPositionAndRotation({0.0f, 0.36f, 30.0f},
                                                          eng::math::Euler(-90.0f, 180.0f, 0.0f));
        // The second pass turns this component off as a control, so the death in the first can be
        // put down to it and not to the fall itself.
        if (!reach) f.enemies[0]->GetComponent<content::LyingReach>()->SetEnabled(false);
        const bool died = f.host.RunUntil([&] { return !rk.YasiyorMu; }, 5 * 60);
        EXPECT_EQ(died, reach);
        if (reach) {
            EXPECT_EQ(f.enemies[0]->tag(), "Untagged");
            EXPECT_EQ(f.bar->gecilmisAsamaAdet, 1);
        } else {
            EXPECT_GT(f.enemies[0]->transform()->position().y, 0.2f);  // the fault it mends
        }
    }
}

TEST(StageDeath, AThrowWithoutAShieldIsLogged) {
    Fight f(kYakin);
    // The throw needs the shield held by this component, so clearing the reference leaves nothing
    // to throw; the call must log that and return.
    f.rig.bakma->kalkan = nullptr;
    eng::Log::ClearCaptured();
    f.trig().KalkanFirlat({0.0f, 1.0f, 25.0f});
    EXPECT_TRUE(eng::Log::Contains("shield throw skipped"));
}

}  // namespace
