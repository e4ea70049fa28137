/*
 * Steps bodies through simulated time and compares position, velocity and sleep state with results
 * worked out by hand. A test first builds a PhysicsScene, then creates objects and sets their
 * properties, then calls Steps and reads the outcome. Two parameterised suites send several time
 * settings and force modes through one test each. Where no step is set, the expected values rest
 * on a fixed step of 0.02, so 50 steps make one second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/ConstantForce.hpp"
#include "platform/scene/SceneApi.hpp"

namespace eng::test {
namespace {

// The step shrinks together with the time scale: 1 / 0.02, 0.5 / 0.01 and 0.05 / 0.001 are all 50.
// The fall over one simulated second must come out the same in slow motion.
struct FallCase {
    float timeScale;
    float step;
};

class FallTest : public ::testing::TestWithParam<FallCase> {};

TEST_P(FallTest, DropsHalfGTSquaredInOneSecond) {
    PhysicsScene scene;
    Time::SetTimeScale(GetParam().timeScale);
    Time::SetFixedDeltaTime(GetParam().step);
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 10, 0}, 0.5f, true);
    // The quotient is rounded because a step such as 0.02 has no exact float value, and a plain
    // cast could drop a step. The cases run 50, 100 and 1000 steps.
    scene.Steps(static_cast<int>(std::lround(1.0f / GetParam().step)));
    EXPECT_NEAR(Time::time(), 1.0f, 1e-3f);
    const float drop = 10.0f - ball->transform()->position().y;
    // Half of 9.81 times one second squared is 4.905. Stepping only approximates that curve, so 2
    // percent, about 0.098, is allowed.
    EXPECT_NEAR(drop, 4.905f, 0.02f * 4.905f);
    EXPECT_NEAR(ball->GetComponent<Body>()->velocity().y, -9.81f, 0.02f * 9.81f);
}

INSTANTIATE_TEST_SUITE_P(StepLengths, FallTest,
                         ::testing::Values(FallCase{1.0f, 0.02f}, FallCase{0.5f, 0.01f},
                                           FallCase{0.05f, 0.001f}));

TEST(BodyTest, MovingTheTransformTeleportsAndKeepsVelocity) {
    PhysicsScene scene;
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 0, 0}, 0.5f, true);
    Ref<Body> body = ball->GetComponent<Body>();
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    scene.Steps(5);
    // Five steps of 0.02 at speed 1 cover 0.1.
    EXPECT_NEAR(ball->transform()->position().x, 0.1f, 1e-3f);
    ball->transform()->SetPosition({5, 2, 0});
    scene.Steps(5);
    // The body goes on from the new place with its old speed: 5 + 0.1. The unchanged y and
    // velocity show that the jump itself was not turned into motion.
    EXPECT_NEAR(ball->transform()->position().x, 5.1f, 1e-3f);
    EXPECT_NEAR(ball->transform()->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
}

TEST(BodyTest, ParentMotionDoesNotCarryAChildBody) {
    // A falling parent with a weightless child body: the child stays where it is, and a
    // child body under a held parent falls on its own.
    PhysicsScene scene;
    Ref<SceneObject> parent = PhysicsScene::Ball("parent", {0, 10, 0}, 0.5f, true);
    Ref<SceneObject> child = SceneObject::Create("child", parent->transform());
    // The parent stands at y = 10, so the child starts at (3, 10, 0) in the world and is expected
    // to be there still after the parent has fallen.
    child->transform()->SetLocalPosition({3, 0, 0});
    child->AddComponent<SphereCollider>()->SetRadius(0.5f);
    child->AddComponent<Body>()->SetUseGravity(false);
    // A child body asleep is not dragged either: its parent moves it, so it is written back.
    Ref<SceneObject> sleeper = SceneObject::Create("sleeper", parent->transform());
    sleeper->transform()->SetLocalPosition({-3, 0, 0});
    sleeper->AddComponent<SphereCollider>()->SetRadius(0.5f);
    sleeper->AddComponent<Body>()->SetUseGravity(false);
    Ref<SceneObject> held = PhysicsScene::Ball("held", {10, 10, 0}, 0.5f, true);
    // Being kinematic keeps this parent at y = 10, so any drop of the child below it is the
    // child's own fall.
    held->GetComponent<Body>()->SetKinematic(true);
    Ref<SceneObject> dropped = SceneObject::Create("dropped", held->transform());
    dropped->transform()->SetLocalPosition({0, 0, 3});
    dropped->AddComponent<SphereCollider>()->SetRadius(0.5f);
    dropped->AddComponent<Body>();

    // One step runs with all the bodies awake before the sleeper is put to sleep. With the 49 that
    // follow, the parent and the dropped body fall for 50 steps, one second, hence 4.905.
    scene.Steps(1);
    sleeper->GetComponent<Body>()->Sleep();
    scene.Steps(49);
    EXPECT_NEAR(parent->transform()->position().y, 10.0f - 4.905f, 0.1f);
    EXPECT_NEAR(child->transform()->position().y, 10.0f, 1e-3f);
    EXPECT_NEAR(child->transform()->position().x, 3.0f, 1e-3f);
    EXPECT_TRUE(sleeper->GetComponent<Body>()->IsSleeping());
    EXPECT_NEAR(sleeper->transform()->position().y, 10.0f, 1e-3f);
    EXPECT_NEAR(sleeper->transform()->position().x, -3.0f, 1e-3f);
    EXPECT_NEAR(held->transform()->position().y, 10.0f, 1e-5f);
    EXPECT_NEAR(dropped->transform()->position().y, 10.0f - 4.905f, 0.1f);
}

TEST(BodyTest, KinematicBodyFollowsItsTransformAndPushes) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 0.5f, 0}, 0.5f, true);
    Ref<SceneObject> pusher = PhysicsScene::Box("pusher", {-2, 0.5f, 0}, {1, 1, 1}, true);
    pusher->GetComponent<Body>()->SetKinematic(true);
    // Forty moves of 0.05 bring the pusher from x = -2 to 0. Stepping after each small move makes
    // it travel at 2.5 units per second instead of jumping, which is what lets it push the ball.
    for (int i = 0; i < 40; ++i) {
        pusher->transform()->Translate({0.05f, 0, 0}, Space::World);
        scene.Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 1e-4f);
    // The pusher's front face ends at x = 0.5 and the ball's radius is 0.5, so the ball's centre
    // must be near 1 or beyond. The speed check shows that it was really set moving and not just
    // shifted.
    EXPECT_GT(ball->transform()->position().x, 0.9f);
    EXPECT_GT(ball->GetComponent<Body>()->velocity().x, 1.0f);
}

TEST(BodyTest, KinematicSwitchFreezesAndReleases) {
    PhysicsScene scene;
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 10, 0}, 0.5f, true);
    Ref<Body> body = ball->GetComponent<Body>();
    scene.Steps(10);
    body->SetKinematic(true);
    // Read after the switch, so the comparison covers only steps taken while kinematic.
    const float frozen = ball->transform()->position().y;
    scene.Steps(20);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, frozen);
    body->SetKinematic(false);
    // The velocity is cleared so that the fall starts from rest, whatever speed the body had
    // before it was frozen. Twenty steps are 0.4 seconds, a drop of about 0.78, which clears the
    // 0.5 asked for.
    body->SetVelocity({0, 0, 0});
    scene.Steps(20);
    EXPECT_LT(ball->transform()->position().y, frozen - 0.5f);
}

struct ForceCase {
    ForceMode mode;
    float expectedSpeed;  // after one step of 0.02 with a force of 4 on a body of 2 kg
};

class ForceModeTest : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsTheModeSays) {
    PhysicsScene scene;
    Ref<SceneObject> box = PhysicsScene::Box("box", {0, 0, 0}, {1, 1, 1}, true);
    Ref<Body> body = box->GetComponent<Body>();
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    body->SetAngularDrag(0.0f);
    body->AddForce({4, 0, 0}, GetParam().mode);
    scene.Steps(1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// With a push of 4 on 2 kg, Force gives 4 / 2 * 0.02 = 0.04 and Acceleration leaves out the mass,
// 4 * 0.02 = 0.08. Impulse leaves out the time, 4 / 2 = 2, and VelocityChange leaves out both, 4.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 4.0f / 2.0f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 4.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 4.0f}));

TEST(BodyTest, ForcesReachABodyAddedThisFrameAndABodyAsleep) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Ref<SceneObject> box = PhysicsScene::Box("box", {0, 0.5f, 0}, {1, 1, 1}, true);
    Ref<Body> body = box->GetComponent<Body>();
    // The box has not been stepped yet, so the push must be kept until its first step. The check
    // asks for more than 2 rather than 3 because friction with the ground already slows the box.
    body->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    scene.Steps(1);
    EXPECT_GT(body->velocity().z, 2.0f);
    // Eight seconds are enough for friction to stop the box and for it to fall asleep. The
    // assertion guards the second half, which means nothing if the body is still awake.
    scene.Steps(400);
    ASSERT_TRUE(body->IsSleeping());
    const float z = box->transform()->position().z;
    body->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    scene.Steps(5);
    EXPECT_GT(box->transform()->position().z, z + 0.1f);
}

// An unchanged constant force only presses a resting body on what it lies on: the body may
// sleep. A changed force wakes it, and so does one that stops.
TEST(BodyTest, ASteadyConstantForceLetsARestingBodySleepAChangeWakesIt) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Ref<SceneObject> box = PhysicsScene::Box("box", {0, 0.5f, 0}, {1, 1, 1}, true);
    Ref<Body> body = box->GetComponent<Body>();
    Ref<ConstantForce> push = box->AddComponent<ConstantForce>();
    push->SetForce({0, -50, 0});
    scene.Steps(200);
    ASSERT_TRUE(body->IsSleeping());
    push->SetForce({0, -50, 0});  // the same value: no change
    scene.Steps(5);
    EXPECT_TRUE(body->IsSleeping());

    push->SetForce({30, -50, 0});
    // Only the x part has changed. It has to wake the box and also overcome the friction of a box
    // pressed down by 50 plus its own weight.
    scene.Steps(25);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(box->transform()->position().x, 0.05f);

    // Held up against gravity, then let go: it falls.
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {5, 3, 0}, 0.25f, true);
    Ref<ConstantForce> lift = ball->AddComponent<ConstantForce>();
    // An upward 9.81 cancels gravity on a body of 1 kg, so the ball hangs still with nothing below
    // it and can fall asleep in mid-air.
    lift->SetForce({0, 9.81f, 0});
    scene.Steps(200);
    ASSERT_TRUE(ball->GetComponent<Body>()->IsSleeping());
    lift->SetForce({0, 0, 0});
    // Half a second of free fall is about 1.2, so a ball that wakes ends well under 2.8, while one
    // left asleep stays at 3.
    scene.Steps(25);
    EXPECT_LT(ball->transform()->position().y, 2.8f);
}

TEST(BodyTest, DragIsPerSecondWhateverTheStep) {
    // Each call builds a scene of its own that ends with the call, so the two runs share no
    // bodies. The step is set after the scene is built and before any stepping.
    auto speedAfterOneSecond = [](float step) {
        PhysicsScene scene;
        Time::SetFixedDeltaTime(step);
        Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 0, 0}, 0.5f, true);
        Ref<Body> body = ball->GetComponent<Body>();
        body->SetUseGravity(false);
        body->SetDrag(1.0f);
        body->SetVelocity({10, 0, 0});
        scene.Steps(static_cast<int>(std::lround(1.0f / step)));
        return body->velocity().x;
    };
    const float coarse = speedAfterOneSecond(0.02f);
    const float fine = speedAfterOneSecond(0.004f);
    // Drag of 1 over one second leaves 10 / e, about 3.68. The comparison of the two runs then
    // rules out drag applied per step: 250 fine steps would brake far more than 50 coarse ones.
    EXPECT_NEAR(coarse, 10.0f * std::exp(-1.0f), 0.4f);
    EXPECT_NEAR(coarse, fine, 0.03f * coarse);
}

TEST(BodyTest, FrozenRotationAxesDoNotTurn) {
    PhysicsScene scene;
    Ref<SceneObject> box = PhysicsScene::Box("box", {0, 0, 0}, {1, 1, 1}, true);
    Ref<Body> body = box->GetComponent<Body>();
    body->SetUseGravity(false);
    // The flags stand for x, y and z, so only the turn about y is blocked. Both torques ask for a
    // spin of 1, and only the one about x may show.
    body->SetFreezeRotation(false, true, false);
    body->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    body->AddTorque({1, 0, 0}, ForceMode::VelocityChange);
    scene.Steps(10);
    EXPECT_NEAR(body->angularVelocity().y, 0.0f, 1e-5f);
    EXPECT_NEAR(body->angularVelocity().x, 1.0f, 1e-2f);
    // Turning about x tips the forward axis within the y-z plane. An x part could only come from a
    // turn about y.
    const Vec3 forward = box->transform()->forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);  // no turn about y
}

TEST(BodyTest, MaxAngularVelocityClampsSpin) {
    PhysicsScene scene;
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 0, 0}, 0.5f, true);
    Ref<Body> body = ball->GetComponent<Body>();
    body->SetUseGravity(false);
    body->SetAngularVelocity({0, 50, 0});
    scene.Steps(1);
    // No limit has been set yet, so 7 is the one a new body starts with.
    EXPECT_NEAR(glm::length(body->angularVelocity()), 7.0f, 0.1f);
    // A new limit on a simulated body holds from the next step.
    body->SetMaxAngularVelocity(2.0f);
    // The first step has already cut the spin down, so it is raised to 50 again to lie far above
    // the new limit.
    body->SetAngularVelocity({0, 50, 0});
    scene.Steps(1);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 2.0f, 0.05f);
}

TEST(ConstantForceTest, PushesEveryStepInWorldAndLocalAxes) {
    PhysicsScene scene;
    Ref<SceneObject> hover = PhysicsScene::Box("hover", {0, 5, 0}, {1, 1, 1}, true);
    hover->AddComponent<ConstantForce>()->SetForce({0, 9.81f, 0});  // cancels gravity (1 kg)
    Ref<SceneObject> turned = PhysicsScene::Box("turned", {10, 5, 0}, {1, 1, 1}, true);
    turned->transform()->SetRotation(math::Euler(0, 90, 0));  // local +z is world +x
    turned->GetComponent<Body>()->SetUseGravity(false);
    turned->AddComponent<ConstantForce>()->SetRelativeForce({0, 0, 2});
    // Over one second a force of 2 on 1 kg gives a speed of 2. It must appear along world x, since
    // the object's own z axis points there, and not along world z.
    scene.Steps(50);
    EXPECT_NEAR(hover->transform()->position().y, 5.0f, 0.02f);
    EXPECT_NEAR(turned->GetComponent<Body>()->velocity().x, 2.0f, 0.05f);
    EXPECT_NEAR(turned->GetComponent<Body>()->velocity().z, 0.0f, 0.01f);
}

TEST(BodyTest, NonFiniteInputIsIgnored) {
    PhysicsScene scene;
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 0, 0}, 0.5f, true);
    Ref<Body> body = ball->GetComponent<Body>();
    // NaN spreads through arithmetic, so a single accepted value would spoil the body's state for
    // good. Force, velocity, mass and position are each given one.
    const float nan = std::nanf("");
    body->AddForce({nan, 0, 0}, ForceMode::Impulse);
    body->SetVelocity({0, nan, 0});
    body->SetMass(nan);
    ball->transform()->SetPosition({nan, 0, 0});
    scene.Steps(3);
    EXPECT_TRUE(math::IsFinite(body->velocity()));
    // The rejected mass leaves the previous value in place.
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
    // Once the bad position has been dropped, a valid one must still bring the object to a finite
    // place.
    ball->transform()->SetPosition({1, 1, 1});
    scene.Steps(1);
    EXPECT_TRUE(math::IsFinite(ball->transform()->position()));
}

}  // namespace
}  // namespace eng::test
