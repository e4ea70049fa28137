/*
 * Drives particle effects through a headless host and checks their counts, motion and look. A test
 * gets an idle effect from Make(), overrides the settings it cares about, then moves time in one
 * of two ways: Play followed by host frames, which exercises the emission cycle, or Emit followed
 * by direct Simulate calls, which needs no cycle. Results are read from particles(),
 * particleCount() and the isPlaying, isEmitting and IsAlive flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app/HeadlessHost.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/scene/SceneApi.hpp"

namespace eng {
namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    // Turning playOnAwake off and stopping with a clear leaves zero particles, so a later count
    // comes from the test's own Play or Emit. Tests that count survivors raise the lifetime to 10
    // s so that none expires during the run.
    Ref<ParticleEffect> Make() {
        Ref<SceneObject> o = SceneObject::Create("Effect");
        Ref<ParticleEffect> fx = o->AddComponent<ParticleEffect>();
        fx->playOnAwake = false;
        fx->Stop(true);
        fx->lifetime = {1.0f, 1.0f};
        return fx;
    }

    // At 0.02 s a frame, 50 frames are one second.
    HeadlessHost host{1.0 / 50.0};
};

TEST_F(ParticleEffectTest, BurstsFireOncePerCycleAndLoopingRepeatsThem) {
    Ref<ParticleEffect> fx = Make();
    fx->duration = 1.0f;
    fx->bursts = {{0.0f, 10}, {0.5f, 5}};
    fx->lifetime = {10.0f, 10.0f};
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    host.RunFrames(10);  // 0.2 s
    EXPECT_EQ(fx->particleCount(), 10);
    host.RunFrames(20);  // 0.6 s: the second burst
    EXPECT_EQ(fx->particleCount(), 15);
    EXPECT_TRUE(fx->isEmitting());
    host.RunFrames(30);  // 1.2 s: the cycle is over
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_TRUE(fx->isPlaying());  // particles still flying
    // Two more seconds without looping add nothing: 10 + 5 stays 15.
    host.RunFrames(100);
    EXPECT_EQ(fx->particleCount(), 15);

    Ref<ParticleEffect> loop = Make();
    loop->looping = true;
    loop->duration = 0.5f;
    loop->bursts = {{0.0f, 4}};
    loop->lifetime = {10.0f, 10.0f};
    loop->Play();
    host.RunFrames(50);  // one second: cycles starting at 0, 0.5 and (just) 1.0
    // Two cycles give 4 + 4 = 8. The third burst falls on the one-second edge, where rounding
    // decides whether it fires, so 12 is accepted too.
    EXPECT_GE(loop->particleCount(), 8);
    EXPECT_LE(loop->particleCount(), 12);
    EXPECT_TRUE(loop->isEmitting());
}

TEST_F(ParticleEffectTest, RateEmitsEvenlyAndStopsWithTheCycle) {
    Ref<ParticleEffect> fx = Make();
    fx->duration = 2.0f;
    fx->rateOverTime = 30.0f;
    fx->lifetime = {10.0f, 10.0f};
    fx->Play();
    host.RunFrames(50);
    // 30 per second for one second; the tolerance covers a fraction of a particle pending at the
    // frame edge.
    EXPECT_NEAR(fx->particleCount(), 30, 1);
    host.RunFrames(100);
    // Three seconds have passed but the cycle ended at two, so the total stops at 30 * 2 = 60.
    EXPECT_NEAR(fx->particleCount(), 60, 1);
}

TEST_F(ParticleEffectTest, PlayingEndsWhenTheLastParticleDies) {
    Ref<ParticleEffect> fx = Make();
    fx->duration = 0.1f;
    fx->bursts = {{0.0f, 20}};
    fx->lifetime = {0.5f, 0.5f};
    fx->Play();
    host.RunFrames(5);
    EXPECT_EQ(fx->particleCount(), 20);
    EXPECT_TRUE(fx->isPlaying());
    // 35 frames make 0.7 s, past the 0.5 s life of the burst, so the effect ends without a call to
    // Stop.
    host.RunFrames(30);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->IsAlive());
    // Played again it bursts again.
    fx->Play();
    host.RunFrames(1);
    EXPECT_EQ(fx->particleCount(), 20);
}

TEST_F(ParticleEffectTest, StopKeepsFlyingParticlesUnlessCleared) {
    Ref<ParticleEffect> fx = Make();
    fx->looping = true;
    fx->rateOverTime = 50.0f;
    fx->lifetime = {10.0f, 10.0f};
    fx->Play();
    host.RunFrames(25);
    int before = fx->particleCount();
    EXPECT_GT(before, 0);
    fx->Stop();
    // Stop drops isPlaying at once even with particles in the air, and IsAlive still reports them.
    // A cycle that runs out by itself keeps isPlaying true until they are gone.
    EXPECT_FALSE(fx->isPlaying());
    host.RunFrames(25);
    EXPECT_EQ(fx->particleCount(), before);
    EXPECT_TRUE(fx->IsAlive());
    fx->Stop(true);
    EXPECT_EQ(fx->particleCount(), 0);
    // Deactivating the object clears as well.
    fx->Play();
    host.RunFrames(10);
    fx->gameObject()->SetActive(false);
    EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(ParticleEffectTest, GravityDragAndTheCapShapeTheFlight) {
    Ref<ParticleEffect> fx = Make();
    fx->shape = ParticleShape::Cone;
    fx->direction = Vec3(1, 0, 0);
    fx->coneAngle = 0.0f;
    fx->speed = {4.0f, 4.0f};
    fx->gravityModifier = 1.0f;
    fx->maxParticles = 7;
    fx->Emit(20);
    EXPECT_EQ(fx->particleCount(), 7);
    fx->Simulate(0.5f);
    for (const Particle& p : fx->particles()) {
        EXPECT_NEAR(p.velocity.x, 4.0f, 1e-4f);
        // Gravity gives -9.81 * 0.5 = -4.905, while x keeps its 4 because a zero cone angle sends
        // each particle straight along +x.
        EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
        EXPECT_GT(p.position.x, 1.9f);
        // The bound fits a step that updates the velocity first and then moves with it: -4.905 *
        // 0.5 = -2.45. The exact parabola would reach only -1.23.
        EXPECT_LT(p.position.y, -2.0f);
    }
    Ref<ParticleEffect> slowed = Make();
    slowed->direction = Vec3(0, 0, 1);
    slowed->coneAngle = 0.0f;
    slowed->speed = {10.0f, 10.0f};
    slowed->drag = 1.0f;
    slowed->Emit(1);
    for (int i = 0; i < 10; ++i)
        slowed->Simulate(0.05f);
    // Drag 1 over 0.5 s leaves about e^-0.5 = 0.607 of the speed, and stepping by (1 - 0.05)^10
    // gives 0.599. The window from 0.58 to 0.62 admits either way of integrating.
    EXPECT_LT(slowed->particles()[0].velocity.z, 10.0f * 0.62f);
    EXPECT_GT(slowed->particles()[0].velocity.z, 10.0f * 0.58f);
}

TEST_F(ParticleEffectTest, ConeDirectionsStayInsideTheAngleAroundTheTurnedAxis) {
    Ref<ParticleEffect> fx = Make();
    fx->transform()->SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // local +y stays world +y
    fx->direction = Vec3(0, 0, 1);                             // local forward is world +x
    fx->coneAngle = 20.0f;
    fx->speed = {1.0f, 1.0f};
    fx->Emit(200);
    for (const Particle& p : fx->particles()) {
        // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
        float angle = glm::degrees(std::acos(
            std::clamp(glm::dot(glm::normalize(p.velocity), Vec3(1, 0, 0)), -1.0f, 1.0f)));
        EXPECT_LE(angle, 20.01f);
    }
}

TEST_F(ParticleEffectTest, SizeAndColourChangeOverLife) {
    Ref<ParticleEffect> fx = Make();
    fx->size = {1.0f, 1.0f};
    fx->endSizeScale = 3.0f;
    fx->colors = {Color(1, 0, 0, 1)};
    fx->endAlpha = 0.0f;
    fx->lifetime = {2.0f, 2.0f};
    fx->Emit(1);
    fx->Simulate(1.0f);
    ASSERT_EQ(fx->particleCount(), 1);
    // Halfway through the 2 s life, size is midway from 1 to 3 and alpha midway from 1 to 0.
    EXPECT_NEAR(fx->particles()[0].size, 2.0f, 1e-4f);
    EXPECT_NEAR(fx->particles()[0].color.w, 0.5f, 1e-4f);
    EXPECT_NEAR(fx->particles()[0].color.x, 1.0f, 1e-4f);
    fx->useEndColor = true;
    fx->endColor = Color(0, 0, 1, 1);
    fx->Simulate(0.5f);
    // Age 1.5 of 2 s is a fraction of 0.75, and so is blue. The end colour was switched on after
    // Emit, so living particles follow the change.
    EXPECT_NEAR(fx->particles()[0].color.z, 0.75f, 1e-4f);
}

TEST_F(ParticleEffectTest, BadSettingsDoNotBreakTheSimulation) {
    Ref<ParticleEffect> fx = Make();
    fx->looping = true;
    // A looping cycle of zero length could restart without end inside one frame, and an infinite
    // speed could spread into the positions.
    fx->duration = 0.0f;
    fx->bursts = {{0.0f, 1}};
    fx->lifetime = {1.0f, 1.0f};
    fx->speed = {-5.0f, std::numeric_limits<float>::infinity()};
    fx->maxParticles = 50;
    fx->Play();
    host.RunFrames(20);
    for (const Particle& p : fx->particles()) {
        EXPECT_TRUE(std::isfinite(p.position.x));
    }
    EXPECT_GT(fx->particleCount(), 0);
    EXPECT_LE(fx->particleCount(), 50);
    int count = fx->particleCount();
    // A step that is NaN or negative must leave the count as it was.
    fx->Simulate(std::nanf(""));
    fx->Simulate(-1.0f);
    EXPECT_EQ(fx->particleCount(), count);
}

}  // namespace
}  // namespace eng
