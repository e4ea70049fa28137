/*
 * Builds small scenes of boxes hung on joints, runs them for a fixed number of physics steps and
 * compares the resulting poses with what drives, limits and locks should allow. The scene comes
 * first in each test, because its host runs the frames; objects and joints follow, then steps,
 * then checks on transforms and bodies. Limb and HipJoint work as a pair: one puts a limb's top
 * end at the anchor, the other joins it there. Expected values are worked by hand, with tolerances
 * for the solver's small errors.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/LimbJoint.hpp"
#include "platform/physics/SixAxisJoint.hpp"
#include "platform/physics/SpringJoint.hpp"
#include "platform/scene/SceneApi.hpp"

namespace eng::test {
namespace {

// A limb of 1 kg and 1 m hanging from `anchor` at its top end.
Ref<SceneObject> Limb(const std::string& name, Vec3 anchor, Ref<Transform> parent = {}) {
    // The centre goes half the limb's length below the anchor, so local (0, 0.5, 0) is the anchor
    // point: for an anchor at y = 2 the limb spans y = 1 to 2. Tests that check the anchor rely on
    // this.
    Ref<SceneObject> limb =
        PhysicsScene::Box(name, anchor - Vec3(0, 0.5f, 0), {0.2f, 1.0f, 0.2f}, false, parent);
    limb->AddComponent<Body>();
    return limb;
}

// An empty `connected` leaves the limb jointed to the world. No target is set here, so the drive
// holds the limb at its starting pose until a test asks for another.
Ref<SixAxisJoint> HipJoint(const Ref<SceneObject>& limb, Ref<Body> connected) {
    Ref<SixAxisJoint> joint = limb->AddComponent<SixAxisJoint>();
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetConnectedBody(connected);
    joint->SetAngularDrive(300.0f, 20.0f);
    return joint;
}

// The time scale also shrinks the step, so 0.05 tests the drive at a very short step; `connected`
// chooses between a pelvis and the world as the other side of the joint.
struct DriveCase {
    float timeScale;
    bool connected;
};

class DriveTest : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveTest, TargetRotationSettlesWithinTwoDegrees) {
    PhysicsScene scene;
    Time::SetTimeScale(GetParam().timeScale);
    // The step shrinks with the time scale: at 0.05 it is 0.02 * 0.05 = 0.001 s.
    Time::SetFixedDeltaTime(0.02f * GetParam().timeScale);
    Ref<Body> pelvis;
    if (GetParam().connected) {
        // The pelvis spans y = 2.0 to 2.2, so its underside is level with the thigh's anchor.
        Ref<SceneObject> p = PhysicsScene::Box("pelvis", {0, 2.1f, 0}, {0.6f, 0.2f, 0.3f}, true);
        pelvis = p->GetComponent<Body>();
        // Kinematic, so neither gravity nor the drive's reaction moves it.
        pelvis->SetKinematic(true);
        p->transform()->SetRotation(math::Euler(0, 30, 0));  // the joint frame turns with it
    }
    Ref<SceneObject> thigh = Limb("thigh", {0, 2, 0}, pelvis ? pelvis->transform() : nullptr);
    Ref<SixAxisJoint> joint = HipJoint(thigh, pelvis);
    scene.Steps(2);
    const Quat target = math::AngleAxis(45.0f, {1, 0, 0});
    joint->SetTargetRotation(target);
    // Two simulated seconds whatever the step: 100 steps of 0.02 s or 2000 of 0.001 s. Rounding
    // matters, as a quotient just under a whole number would otherwise lose a step.
    scene.Steps(static_cast<int>(std::lround(2.0f / Time::fixedDeltaTime())));

    const Quat parentRotation = pelvis ? pelvis->transform()->rotation() : kIdentity;
    // Takes the pelvis's 30 degree turn back out, since the target is given relative to the
    // connected body and not to the world.
    const Quat relative = glm::inverse(parentRotation) * thigh->transform()->rotation();
    EXPECT_LT(math::Angle(relative, target), 2.0f);
    // Linear motion is locked: the top end stays at the anchor.
    EXPECT_LT(glm::length(thigh->transform()->TransformPoint({0, 0.5f, 0}) - Vec3(0, 2, 0)), 0.01f);
    // The limb must have come to rest at the target, not just be passing it when the steps ran
    // out.
    EXPECT_LT(glm::length(thigh->GetComponent<Body>()->angularVelocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(StepLengths, DriveTest,
                         ::testing::Values(DriveCase{1.0f, true}, DriveCase{0.05f, true},
                                           DriveCase{1.0f, false}, DriveCase{0.05f, false}));

// A drive holding its limb still does not keep it awake: a jointed pair at rest sleeps like
// any body, and a new target wakes it and is reached.
TEST(JointTest, ADriveAtRestSleepsAndANewTargetWakesIt) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Ref<SceneObject> base = PhysicsScene::Box("base", {0, 0.25f, 0}, {1.0f, 0.5f, 1.0f}, true);
    // Much heavier than the arm, so that moving the arm barely tilts the base.
    base->GetComponent<Body>()->SetMass(20.0f);
    // The arm spans y = 0.5 to 1.5 and so just reaches the top of the base.
    Ref<SceneObject> arm = Limb("arm", {0, 1.5f, 0});
    Ref<SixAxisJoint> joint = HipJoint(arm, base->GetComponent<Body>());
    joint->SetAnchor({0, 0.5f, 0});
    scene.Steps(200);
    // The waking check below proves nothing unless the arm really slept, so the test stops here if
    // it did not.
    ASSERT_TRUE(arm->GetComponent<Body>()->IsSleeping());
    EXPECT_TRUE(base->GetComponent<Body>()->IsSleeping());

    const Quat target = math::AngleAxis(30.0f, {1, 0, 0});
    joint->SetTargetRotation(target);
    scene.Steps(1);
    EXPECT_FALSE(arm->GetComponent<Body>()->IsSleeping());
    scene.Steps(100);
    // Measured against the world and not the base, so any lean of the base counts towards the 3
    // degrees.
    EXPECT_LT(math::Angle(arm->transform()->rotation(), target), 3.0f);
}

// The drives run from a list rebuilt as joints come and go; a setting changed afterwards
// must still reach the joint's drive.
enum class OtherJoint { Stays, Comes, Goes };

// Runs the same check with the set of joints unchanged, grown or shrunk just before the target is
// set.
class DriveListTest : public ::testing::TestWithParam<OtherJoint> {};

TEST_P(DriveListTest, ATargetSetAfterOtherJointsCameOrWentIsReached) {
    PhysicsScene scene;
    Ref<SceneObject> thigh = Limb("thigh", {0, 2, 0});
    Ref<SixAxisJoint> joint = HipJoint(thigh, {});
    // Three metres away, so that the two limbs cannot touch and only the joints' bookkeeping can
    // link them.
    Ref<SixAxisJoint> other = HipJoint(Limb("other", {3, 2, 0}), {});
    scene.Steps(5);
    if (GetParam() == OtherJoint::Comes) {
        // The new limbs hang at x = 6, 9, 12 and 15, clear of each other and of the first two.
        for (int i = 0; i < 4; ++i)
            HipJoint(Limb("new", {6.0f + 3.0f * i, 2, 0}), {});
    }
    if (GetParam() == OtherJoint::Goes) Destroy(other);
    // This step lets the physics take up the joints that came or went before the target changes;
    // without it the target would be set ahead of that change.
    scene.Steps(1);
    const Quat target = math::AngleAxis(45.0f, {1, 0, 0});
    joint->SetTargetRotation(target);
    scene.Steps(100);
    EXPECT_LT(math::Angle(thigh->transform()->rotation(), target), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(JointTest, DriveListTest,
                         ::testing::Values(OtherJoint::Stays, OtherJoint::Comes, OtherJoint::Goes));

TEST(JointTest, ADriveSwitchedOffLetsGo) {
    PhysicsScene scene;
    // A horizontal bar held out by its drive from a hinge at one end.
    Ref<SceneObject> bar = PhysicsScene::Box("bar", {0, 2, 0.5f}, {0.2f, 0.2f, 1.0f}, true);
    Ref<SixAxisJoint> joint = bar->AddComponent<SixAxisJoint>();
    // The bar spans z = 0 to 1, so this end is the hinge, at (0, 2, 0).
    joint->SetAnchor({0, 0, -0.5f});
    joint->SetAngularDrive(300.0f, 20.0f);
    scene.Steps(50);
    EXPECT_LT(math::Angle(bar->transform()->forward(), {0, 0, 1}), 3.0f);
    joint->SetAngularDrive(0.0f, 0.0f);
    // Half a second. A free bar of this length falls through 30 degrees in about 0.3 s, so it is
    // well past the bound by then.
    scene.Steps(25);
    EXPECT_GT(math::Angle(bar->transform()->forward(), {0, 0, 1}), 30.0f);
}

TEST(JointTest, TargetIsRelativeToTheRestPoseAtCreation) {
    PhysicsScene scene;
    Ref<SceneObject> thigh = Limb("thigh", {0, 2, 0});
    // Turned about its own top end before the joint exists: the anchor stays at (0, 2, 0) and the
    // tilted pose becomes the joint's zero. Gravity pulls the limb towards the vertical, so
    // staying tilted shows the drive at work.
    thigh->transform()->RotateAround({0, 2, 0}, {0, 0, 1}, 30.0f);
    const Quat rest = thigh->transform()->rotation();
    HipJoint(thigh, {});
    scene.Steps(100);
    EXPECT_LT(math::Angle(thigh->transform()->rotation(), rest), 2.0f);
}

TEST(JointTest, LockedJointKeepsItsBodiesTogether) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Ref<SceneObject> a = PhysicsScene::Box("a", {0, 3, 0}, {1, 1, 1}, true);
    Ref<SceneObject> b = PhysicsScene::Box("b", {1.2f, 3.8f, 0}, {1, 0.5f, 1}, true);
    // The spin loads the angular lock as well as the linear one; without it the pair would simply
    // fall side by side.
    b->GetComponent<Body>()->SetAngularVelocity({3, 1, 0});
    Ref<SixAxisJoint> joint = b->AddComponent<SixAxisJoint>();
    joint->SetConnectedBody(a->GetComponent<Body>());
    joint->SetAngularMotion(JointMotion::Locked);
    // Both boxes are still unturned, so this world offset is also the offset in a's own axes.
    const Vec3 offset = b->transform()->position() - a->transform()->position();
    scene.Steps(150);
    EXPECT_LT(a->transform()->position().y, 1.5f);  // it fell and landed
    // Turns the offset back into a's axes, so that tumbling as a pair does not count as drifting
    // apart.
    const Vec3 now = glm::inverse(a->transform()->rotation()) *
                     (b->transform()->position() - a->transform()->position());
    EXPECT_LT(glm::length(now - offset), 0.02f);
    EXPECT_LT(math::Angle(a->transform()->rotation(), b->transform()->rotation()), 2.0f);
}

TEST(JointTest, ConnectedBodyCanChangeAndDestroyingTheJointReleases) {
    PhysicsScene scene;
    Ref<SceneObject> held = PhysicsScene::Box("held", {0, 5, 0}, {1, 1, 1}, true);
    Ref<SixAxisJoint> joint = held->AddComponent<SixAxisJoint>();
    joint->SetAngularMotion(JointMotion::Locked);
    scene.Steps(50);
    EXPECT_NEAR(held->transform()->position().y, 5.0f, 0.01f);  // held by the world

    Ref<SceneObject> weight = PhysicsScene::Box("weight", {3, 5, 0}, {1, 1, 1}, true);
    weight->GetComponent<Body>()->SetKinematic(true);
    // The joint takes over the pose the two bodies have now: `held` stays 3 m to the side and is
    // not pulled to the weight.
    joint->SetConnectedBody(weight->GetComponent<Body>());
    // 50 moves of 0.02 m carry the weight 1 m along z, and `held` must end at z = 1 too.
    for (int i = 0; i < 50; ++i) {
        weight->transform()->Translate({0, 0, 0.02f}, Space::World);
        scene.Steps(1);
    }
    EXPECT_NEAR(held->transform()->position().z, 1.0f, 0.02f);
    EXPECT_NEAR(held->transform()->position().y, 5.0f, 0.02f);

    Destroy(joint);
    scene.Steps(25);
    // After 0.5 s of free fall it has dropped about 0.5 * 9.81 * 0.25 = 1.2 m, to roughly y = 3.8.
    EXPECT_LT(held->transform()->position().y, 4.0f);
}

TEST(JointTest, JointStaysPutWhenItsBodyGainsACollider) {
    // A new collider moves the body's centre of mass; the joint must not move with it.
    PhysicsScene scene;
    Ref<SceneObject> thigh = Limb("thigh", {0, 2, 0});
    HipJoint(thigh, {});
    scene.Steps(10);
    // The pad has no body of its own, so as a child of the thigh its collider becomes part of the
    // thigh's body. It sits low and in front, which shifts the centre of mass off the limb's axis.
    PhysicsScene::Box("knee pad", {0, 1.0f, 0.3f}, {0.3f, 0.3f, 0.3f}, false, thigh->transform());
    scene.Steps(50);
    EXPECT_LT(glm::length(thigh->transform()->TransformPoint({0, 0.5f, 0}) - Vec3(0, 2, 0)), 0.01f);
    EXPECT_LT(math::Angle(thigh->transform()->rotation(), kIdentity), 3.0f);
}

TEST(JointTest, JointOnAnObjectWithoutBodyGetsOne) {
    PhysicsScene scene;
    Ref<SceneObject> o = PhysicsScene::Box("o", {0, 0, 0}, {1, 1, 1}, false);
    o->AddComponent<SixAxisJoint>();
    EXPECT_TRUE(o->GetComponent<Body>());
}

TEST(JointTest, LimitedAxisStopsAtItsLimit) {
    PhysicsScene scene;
    // A horizontal bar hinged at one end sags under gravity until the x limit holds it.
    Ref<SceneObject> bar = PhysicsScene::Box("bar", {0, 2, 0.5f}, {0.2f, 0.2f, 1.0f}, true);
    Ref<SixAxisJoint> joint = bar->AddComponent<SixAxisJoint>();
    joint->SetAnchor({0, 0, -0.5f});
    joint->SetAngularMotion(JointMotion::Locked);
    joint->SetAngularXMotion(JointMotion::Limited);
    // No drive is set, so only the stop can hold the bar up. The range is the same both ways, so
    // the test does not depend on which sign means down.
    joint->SetAngularXLimits(-10.0f, 10.0f);
    scene.Steps(100);
    const float sag = math::Angle(bar->transform()->forward(), {0, 0, 1});
    EXPECT_GT(sag, 8.0f);
    EXPECT_LT(sag, 12.0f);
    // The angle above has no sign, so the direction needs its own check.
    EXPECT_LT(bar->transform()->forward().y, 0.0f);  // it sagged downwards
}

// A hanging bar swung about x towards one stop of +-30 degrees: slowly, or fast enough to
// cross the whole range within a step or two. Either way the stop holds it.
struct SwingCase {
    float speed;  // m/s of the bar's centre along z
};

class LimitSwingTest : public ::testing::TestWithParam<SwingCase> {};

TEST_P(LimitSwingTest, SwingStopsAtTheLimit) {
    PhysicsScene scene;
    Ref<SceneObject> bar = Limb("bar", {0, 3, 0});
    Ref<SixAxisJoint> joint = bar->AddComponent<SixAxisJoint>();
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetAngularMotion(JointMotion::Locked);
    joint->SetAngularXMotion(JointMotion::Limited);
    joint->SetAngularXLimits(-30.0f, 30.0f);
    scene.Steps(1);
    Ref<Body> body = bar->GetComponent<Body>();
    // The centre is 0.5 m from the hinge, so 12 m/s means at most 12 / 0.5 = 24 rad/s; the cap is
    // raised above that so it cannot slow the fast cases.
    body->SetMaxAngularVelocity(50.0f);
    body->SetVelocity({0, 0, GetParam().speed});
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        scene.Steps(1);
        // The widest angle over the whole run counts, as the bar swings back from the stop. It has
        // no sign, so both directions share the same bounds.
        widest = std::max(widest, math::Angle(bar->transform()->up(), {0, 1, 0}));
    }
    // A fast swing is slowed before the stop: the stop's error correction lets it close in at
    // only a fraction of the distance per step.
    EXPECT_GT(widest, 15.0f);
    EXPECT_LT(widest, 33.0f);
}

INSTANTIATE_TEST_SUITE_P(JointTest, LimitSwingTest,
                         ::testing::Values(SwingCase{2.0f}, SwingCase{-2.0f}, SwingCase{12.0f},
                                           SwingCase{-12.0f}));

TEST(JointTest, LimbJointKeepsAnchorsTogetherAndLimitsTheSwing) {
    PhysicsScene scene;
    Ref<SceneObject> arm = Limb("arm", {0, 2, 0});
    Ref<LimbJoint> joint = arm->AddComponent<LimbJoint>();
    joint->SetAnchor({0, 0.5f, 0});
    // The axis runs down the limb from the anchor, so the swing is the tilt of the limb's length,
    // which is what up() measures below.
    joint->SetAxis({0, -1, 0});
    joint->SetSecondaryAxis({1, 0, 0});
    joint->SetSwingLimits(30.0f, 30.0f);
    scene.Steps(1);
    arm->GetComponent<Body>()->SetVelocity({0, 0, 4});
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        scene.Steps(1);
        widest = std::max(widest, math::Angle(arm->transform()->up(), {0, 1, 0}));
        // Checked after each step, since a gap opened at the stop could have closed again by the
        // end.
        EXPECT_LT(glm::length(arm->transform()->TransformPoint({0, 0.5f, 0}) - Vec3(0, 2, 0)),
                  0.03f);
    }
    EXPECT_GT(widest, 20.0f);
    EXPECT_LT(widest, 36.0f);
}

TEST(JointTest, SpringJointStretchesByWeightOverStiffness) {
    PhysicsScene scene;
    Ref<SceneObject> weight = PhysicsScene::Ball("weight", {0, 3, 0}, 0.2f, true);
    Ref<SpringJoint> spring = weight->AddComponent<SpringJoint>();
    spring->SetSpring(100.0f);
    spring->SetDamper(5.0f);
    // Five seconds, long enough for the damper to still the bouncing before the stretch is
    // measured.
    scene.Steps(250);
    // The ball weighs 9.81 N at 1 kg, so it hangs 0.098 m below its start, at about y = 2.90.
    EXPECT_NEAR(weight->transform()->position().y, 3.0f - 9.81f / 100.0f, 0.01f);
    // Slack within the maximum distance.
    spring->SetDistances(0.0f, 1.0f);
    scene.Steps(40);
    // The spring now leaves the ball free for the first metre, so it drops to around y = 2; still
    // held as before, it would have stayed near 2.90.
    EXPECT_LT(weight->transform()->position().y, 2.5f);
}

}  // namespace
}  // namespace eng::test
