/*
 * Checks an enemy's control code: angle mapping, the random first pose, the timer that kills it
 * while it lies on a building, turning toward a target, and the ice slowdown. Some tests call the
 * handlers directly with handmade contacts or target positions so the numbers are exact, and
 * others let the host simulate. The shared scene fixture supplies the enemy, camera and building.
 * Most tests run at least one frame before touching the enemy, so its startup work is done.
 * Physics step length is global state, so the timer fixture restores it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyScene.hpp"
#include "enemies/LookAtController.hpp"
#include "levels/LevelGosterge.hpp"
#include "platform/anim/Animation.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/ConstantForce.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/render/ParticleEffect.hpp"

namespace {

using enemytest::EnemyScene;
using game::RagdolKontrol;

// Angles above 180 drop by 360, so 180.5 becomes -179.5 and 315 becomes -45. Exactly 180 stays
// positive, which puts the jump just past it.
TEST(RagdolKontrolAngles, EulerMapsIntoPlusMinus180) {
    struct Case {
        float in, out;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{180.0f, 180.0f}, Case{180.5f, -179.5f},
                   Case{315.0f, -45.0f}, Case{359.0f, -1.0f}, Case{90.0f, 90.0f}}) {
        EXPECT_FLOAT_EQ(RagdolKontrol::AciHesapla(c.in), c.out) << c.in;
    }
}

TEST(RagdolKontrolSetup, FirstFrameDrawsWeaponAndLegTogether) {
    int knives = 0;
    for (int round = 0; round < 12; ++round) {
        // A separate seed per round, 1 to 12, makes the draw repeatable while still varying
        // between rounds.
        EnemyScene s({eng::Vec3(0.0f, 0.0f, 4.0f)}, static_cast<std::uint64_t>(round + 1));
        s.host.RunFrames(1);
        eng::Ref<RagdolKontrol> rk = s.Rk();
        EXPECT_NE(rk->Sag, rk->Sol);
        EXPECT_NE(rk->silah1->activeSelf(), rk->silah2->activeSelf());
        EXPECT_EQ(rk->silah1->activeSelf(), rk->Sol);  // knife with the left leg first
        EXPECT_EQ(rk->Bakma->target, s.camera);
        EXPECT_EQ(rk->UylukSag->targetRotation(), eng::kIdentity);
        EXPECT_TRUE(rk->cf);
        knives += rk->silah1->activeSelf() ? 1 : 0;
    }
    // Both weapons must turn up across the twelve seeds; a count of 0 or 12 would mean the draw
    // never varies.
    EXPECT_GT(knives, 0);
    EXPECT_LT(knives, 12);
}

// The lying-on-building timer, fed contact steps of a quarter second (exact in binary).
class LyingTimer : public ::testing::Test {
protected:
    // The startup frame runs before the step is lengthened, so it isn't simulated with
    // quarter-second physics.
    void SetUp() override {
        bar = eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
        roof = s.host.engine().scene().FindWithTag("Bina");
        crate = eng::SceneObject::Create("Sandik");
        crate->AddComponent<eng::BoxCollider>();
        s.host.RunFrames(1);
        eng::Time::SetFixedDeltaTime(0.25f);
    }
    void TearDown() override { eng::Time::SetFixedDeltaTime(0.02f); }
    // Calls the contact handler directly, without stepping physics; each call adds one fixed step,
    // 0.25 s, once the timer is running.
    void Touch(const eng::Ref<eng::SceneObject>& other, int steps) {
        eng::Collision c;
        c.gameObject = other;
        c.collider = other->GetComponent<eng::Collider>();
        for (int i = 0; i < steps; ++i)
            s.Rk()->OnCollisionStay(c);
    }
    void Leave(const eng::Ref<eng::SceneObject>& other) {
        eng::Collision c;
        c.gameObject = other;
        c.collider = other->GetComponent<eng::Collider>();
        s.Rk()->OnCollisionExit(c);
    }

    // Declared before the handles, so the scene is built first and destroyed last.
    EnemyScene s;
    eng::Ref<game::LevelGosterge> bar;
    eng::Ref<eng::SceneObject> roof;
    eng::Ref<eng::SceneObject> crate;
};

// Eight steps make exactly 2.0 s and the enemy lives; the ninth makes 2.25 s and kills it. The
// limit is therefore a strict "more than two seconds".
TEST_F(LyingTimer, TwoSecondsExactlyIsNotYetDeath) {
    Touch(roof, 8);
    EXPECT_FLOAT_EQ(s.Rk()->olumTimer, 2.0f);
    EXPECT_TRUE(s.Rk()->YasiyorMu);
    Touch(roof, 1);
    EXPECT_FALSE(s.Rk()->YasiyorMu);
    EXPECT_FALSE(s.Rk()->yerdeOlum);
    EXPECT_EQ(bar->gecilmisAsamaAdet, 1);
}

TEST_F(LyingTimer, LeavingTheBuildingResets) {
    Touch(roof, 6);
    Leave(crate);  // another object ending its contact changes nothing
    EXPECT_FLOAT_EQ(s.Rk()->olumTimer, 1.5f);
    Leave(roof);
    EXPECT_EQ(s.Rk()->olumTimer, 0.0f);
    EXPECT_FALSE(s.Rk()->yerdeOlum);
    // Without the reset these eight steps would bring the timer to 3.5 s and kill the enemy; from
    // zero they only reach 2.0 s.
    Touch(roof, 8);
    EXPECT_TRUE(s.Rk()->YasiyorMu);
}

TEST_F(LyingTimer, OnlyABuildingStartsIt) {
    // Five seconds of contact with an untagged object leave the timer at zero. Afterwards one roof
    // step and eight crate steps total 2.25 s, enough to die.
    Touch(crate, 20);
    EXPECT_EQ(s.Rk()->olumTimer, 0.0f);
    Touch(roof, 1);
    Touch(crate, 8);  // once lying on a building, other contacts count as well
    EXPECT_FALSE(s.Rk()->YasiyorMu);
}

TEST(LyingOnBuilding, EnemyDownOnTheRoofDies) {
    EnemyScene s;
    eng::Ref<game::LevelGosterge> bar =
        eng::SceneObject::Create("LevelGosterge")->AddComponent<game::LevelGosterge>();
    s.host.RunFrames(1);
    // Knocked flat on its face, limp: no pull from above, legs relaxed.
    s.enemies[0]->GetComponentInChildren<eng::ConstantForce>()->SetForce(eng::Vec3(0.0f));
    s.Rk()->UylukSol->SetTargetRotation(eng::kIdentity);
    s.Rk()->UylukSag->SetTargetRotation(eng::kIdentity);
    s.enemies[0]->transform()->SetPositionAndRotation({0.0f, 0.14f, 4.0f},
                                                      eng::math::Euler(90.0f, 180.0f, 0.0f));
    // By now the real contacts have started the timer, but less than two seconds have passed, so
    // the enemy is down and still alive. The next two seconds carry it over the limit.
    s.host.RunSeconds(0.8);
    EXPECT_TRUE(s.Rk()->YasiyorMu);
    EXPECT_TRUE(s.Rk()->yerdeOlum);
    s.host.RunSeconds(2.0);
    EXPECT_EQ(bar->gecilmisAsamaAdet, 1);
    EXPECT_EQ(s.enemies[0]->tag(), "Untagged");
}

TEST(LookAt, TurnsTowardTheAimPointAndSkipsNaN) {
    EnemyScene s({eng::Vec3(0.0f, 0.0f, 4.0f)});
    s.host.RunFrames(1);
    eng::Ref<game::LookAtController> look = s.enemies[0]->GetComponent<game::LookAtController>();
    eng::Ref<eng::Body> body = look->rigidbodyy;
    ASSERT_TRUE(body);

    // Target to the enemy's right (it faces -z, so its right is -x): a positive turn.
    eng::Ref<eng::SceneObject> mark = eng::SceneObject::Create("Hedef");
    look->target = mark;
    mark->transform()->SetPosition({-5.0f, 0.0f, 6.0f});  // aim point (-5, y, 4): 90 deg right
    look->BakisGuncelle();
    EXPECT_TRUE(look->sag);
    // The 90 degree offset comes out as a tenth of itself, and the spin below scales that by hiz /
    // 10.
    EXPECT_NEAR(look->aci, 9.0f, 0.05f);
    EXPECT_NEAR(body->angularVelocity().y, 9.0f / 10.0f * look->hiz, 1e-3f);
    EXPECT_NEAR(body->angularVelocity().x, -1.0f, 1e-4f);

    mark->transform()->SetPosition({5.0f, 0.0f, 6.0f});
    look->BakisGuncelle();
    EXPECT_FALSE(look->sag);
    EXPECT_LT(look->aci, 0.0f);

    // Aim point on the enemy itself: no direction, the spin is left alone.
    body->SetAngularVelocity({0.5f, 0.25f, 0.125f});
    const eng::Vec3 p = s.Pos();
    // The aim point lies 2 units nearer in z than the target, so this offset cancels out: p.z + 2
    // - 2 = p.z. The horizontal direction has zero length and the angle becomes NaN, which must
    // not be written into the body's spin.
    mark->transform()->SetPosition({p.x, 3.0f, p.z + 2.0f});
    look->BakisGuncelle();
    EXPECT_TRUE(std::isnan(look->aci));
    EXPECT_EQ(body->angularVelocity(), eng::Vec3(0.5f, 0.25f, 0.125f));
}

TEST(IceSlowDown, FreezesTheGaitThenWalksSlower) {
    EnemyScene s;
    s.host.RunFrames(1);
    eng::Ref<RagdolKontrol> rk = s.Rk();
    // One second of ice: the check at 0.5 s falls inside the freeze, and the one at 1.1 s falls
    // just after it.
    rk->buzluSure = 1.0f;
    rk->GecikmeliCanlan();
    rk->YavasHareket();
    EXPECT_EQ(rk->HesapKitap, 0.0f);
    EXPECT_EQ(rk->GeriDonus, 0.0f);
    EXPECT_TRUE(rk->buzObje->activeSelf());
    EXPECT_TRUE(rk->buzObje->GetComponent<eng::Animation>()->IsPlaying());
    EXPECT_TRUE(rk->buzBuhariEfekt->isPlaying());
    EXPECT_TRUE(rk->buzTanesiEfetk->isPlaying());
    const eng::Quat frozen = rk->UylukSag->targetRotation();
    s.host.RunSeconds(0.5);
    EXPECT_EQ(rk->UylukSag->targetRotation(), frozen);
    s.host.RunSeconds(0.6);
    EXPECT_EQ(rk->HesapKitap, 1.0f);
    EXPECT_EQ(rk->GeriDonus, 3.0f);
    EXPECT_FALSE(rk->buzTanesiEfetk->isPlaying());
    EXPECT_TRUE(rk->buzBuhariEfekt->isPlaying());  // the vapour and the shell stay
    EXPECT_TRUE(rk->buzObje->activeSelf());
}

}  // namespace
