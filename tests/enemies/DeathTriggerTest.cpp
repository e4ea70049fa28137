/*
 * Walks an enemy into a trigger box fixed to the camera and checks both outcomes: the run is lost,
 * or a shield absorbs the first contact. The scene hangs the trigger and shield under the camera
 * and runs two frames so startup code can register the trigger and store its box size. Only then
 * do the tests start the enemy walking and wait for the trigger's state to change.
 */
#include <gtest/gtest.h>

#include "EnemyScene.hpp"
#include "camera/BakmaKodu.hpp"
#include "enemies/CamOlumTrig.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/BoxCollider.hpp"

namespace {

using game::CamOlumTrig;

// The camera's death trigger, a 2 m box, and the aim with a shield in front of the camera.
struct TriggerScene : enemytest::EnemyScene {
    eng::Ref<CamOlumTrig> trig;
    eng::Ref<eng::BoxCollider> box;
    eng::Ref<eng::SceneObject> shield;

    TriggerScene() {
        eng::Ref<eng::SceneObject> o = eng::SceneObject::Create("OlumTrig", camera->transform());
        box = o->AddComponent<eng::BoxCollider>();
        box->SetSize(eng::Vec3(2.0f));
        box->SetTrigger(true);
        trig = o->AddComponent<CamOlumTrig>();
        shield = eng::SceneObject::Create("Kalkan", camera->transform());
        shield->transform()->SetLocalPosition({0.0f, -0.3f, 1.0f});
        eng::SceneObject::Create("KalkanModel", shield->transform());
        camera->AddComponent<game::BakmaKodu>()->kalkan = shield;
        host.RunFrames(2);
    }
    bool RunUntilLost(float seconds) {
        // Converts seconds to frames at 60 per second, so 25 s allows 1500 frames.
        return host.RunUntil([this] { return trig->oldu; }, static_cast<int>(seconds * 60.0f));
    }
};

TEST(DeathTrigger, EnemyReachingTheCameraEndsTheRunAtNormalSpeed) {
    TriggerScene s;
    EXPECT_EQ(CamOlumTrig::ct, s.trig);
    EXPECT_EQ(s.trig->defaultColliderSize, eng::Vec3(2.0f));
    // Starts in slow motion, so the later checks prove that losing restores both the time scale
    // and the 0.02 s physics step.
    eng::Time::SetTimeScale(0.5f);
    eng::Time::SetFixedDeltaTime(0.01f);
    s.Rk()->GecikmeliCanlan();
    ASSERT_TRUE(s.RunUntilLost(25.0f));
    EXPECT_EQ(s.trig->carpanAdam, s.enemies[0]);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
}

TEST(DeathTrigger, ShieldTakesTheFirstHit) {
    TriggerScene s;
    s.trig->kalkanVar = true;
    // With the shield up the box is 8 m wide; the hit must shrink it back to 2 m without losing
    // the run.
    s.box->SetSize(s.trig->defaultColliderSize * 4.0f);
    s.Rk()->GecikmeliCanlan();
    ASSERT_TRUE(s.host.RunUntil([&] { return !s.trig->kalkanVar; }, 25 * 60));
    EXPECT_FALSE(s.trig->oldu);
    EXPECT_EQ(s.box->size(), eng::Vec3(2.0f));
    EXPECT_FALSE(s.shield->transform()->parent());  // thrown off the camera
    ASSERT_TRUE(s.shield->GetComponent<eng::Body>());
    EXPECT_EQ(s.shield->GetComponent<eng::Body>()->mass(), 100.0f);
}

}  // namespace
