/*
 * Checks ray casts, sphere overlaps and explosion pushes against distances worked out by hand from
 * the faces of boxes. The ray and overlap tests run no step between placing objects and asking, so
 * they also require the queries to see colliders as soon as they are made and moved. The explosion
 * test takes one step first and then reads velocities straight after each push.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.hpp"
#include "platform/physics/Physics.hpp"

namespace eng::test {
namespace {

// Matches the object the collider sits on, not the one holding its body, so a child collider and
// its parent are told apart.
bool Contains(const std::vector<Ref<Collider>>& list, const Ref<SceneObject>& object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<Collider>& c) { return c->gameObject() == object; });
}

TEST(QueryTest, RaycastAllReportsEveryBoxOnceNearestFirst) {
    PhysicsScene scene;
    // Made far, near, mid on purpose: a list in order of creation would fail the nearest-first
    // checks.
    Ref<SceneObject> far = PhysicsScene::Box("far", {0, 0, 9}, {1, 1, 1}, false);
    Ref<SceneObject> near = PhysicsScene::Box("near", {0, 0, 3}, {1, 1, 1}, true);
    Ref<SceneObject> mid = PhysicsScene::Box("mid", {0, 0, 6}, {1, 1, 1}, false);
    near->GetComponent<Body>()->SetKinematic(true);
    // Spans x = 2.5 to 3.5, so the ray along z misses it.
    PhysicsScene::Box("beside", {3, 0, 6}, {1, 1, 1}, false);

    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject(), near);
    EXPECT_EQ(hits[1].collider->gameObject(), mid);
    EXPECT_EQ(hits[2].collider->gameObject(), far);
    // Distances run to the face and not the centre: 3 - 0.5 = 2.5.
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[2].point.z, 8.5f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hits[0].body, near->GetComponent<Body>());
    // A collider without a body is still hit, but the hit names no body.
    EXPECT_EQ(hits[1].body, nullptr);

    // The faces lie at 2.5, 5.5 and 8.5, so a length of 7 drops the last.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 7.0f).size(), 2u);
    // From inside the first box it is not reported.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 3}, {0, 0, 1})).size(), 2u);
}

TEST(QueryTest, RaycastFindsTheFirstHitAndSkipsTriggersUnlessAsked) {
    PhysicsScene scene;
    Ref<SceneObject> trigger = PhysicsScene::Box("trigger", {0, 0, 2}, {1, 1, 1}, false);
    trigger->GetComponent<Collider>()->SetTrigger(true);
    Ref<SceneObject> wall = PhysicsScene::Box("wall", {0, 0, 5}, {1, 1, 1}, false);
    RaycastHit hit;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    // The trigger's face at 1.5 comes before the wall's at 4.5, so getting the wall shows that the
    // trigger was passed over.
    ASSERT_TRUE(Physics::Raycast(ray, 100.0f, hit));
    EXPECT_EQ(hit.collider->gameObject(), wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(ray, 100.0f, hit, true));
    EXPECT_EQ(hit.collider->gameObject(), trigger);
    // Stops short of the wall at 4.5, and the trigger within reach still does not count.
    EXPECT_FALSE(Physics::Raycast(ray, 4.0f));
    EXPECT_TRUE(Physics::Raycast(ray));
    EXPECT_EQ(Physics::RaycastAll(ray, Physics::kInfinity, true).size(), 2u);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0})));
}

TEST(QueryTest, OverlapSphereFindsWhatTouchesIt) {
    PhysicsScene scene;
    Ref<SceneObject> inside = PhysicsScene::Box("inside", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false);
    // Its centre lies outside the sphere of radius 2, but its near face at 2.4 - 0.5 = 1.9 is
    // inside; the face of `beyond` at 2.5 is not.
    Ref<SceneObject> touching = PhysicsScene::Box("touching", {2.4f, 0, 0}, {1, 1, 1}, true);
    touching->GetComponent<Body>()->SetUseGravity(false);
    Ref<SceneObject> beyond = PhysicsScene::Box("beyond", {3.0f, 0, 0}, {1, 1, 1}, false);
    Ref<SceneObject> trigger = PhysicsScene::Ball("trigger", {0, 1, 0}, 0.5f, false);
    trigger->GetComponent<Collider>()->SetTrigger(true);
    // A child collider of a body is reported as itself.
    Ref<SceneObject> arm =
        PhysicsScene::Box("arm", {0, -1.5f, 0}, {0.5f, 0.5f, 0.5f}, false, touching->transform());

    const auto found = Physics::OverlapSphere({0, 0, 0}, 2.0f);
    // `touching` and `arm` share one body, yet each is listed, and the exact count rules out
    // duplicates.
    EXPECT_EQ(found.size(), 3u);
    EXPECT_TRUE(Contains(found, inside));
    EXPECT_TRUE(Contains(found, touching));
    EXPECT_TRUE(Contains(found, arm));
    EXPECT_FALSE(Contains(found, beyond));
    EXPECT_FALSE(Contains(found, trigger));
    EXPECT_TRUE(Contains(Physics::OverlapSphere({0, 0, 0}, 2.0f, true), trigger));
    EXPECT_TRUE(Physics::OverlapSphere({0, 50, 0}, 2.0f).empty());
}

TEST(QueryTest, ExplosionFallsOffWithDistanceAndStopsAtTheRadius) {
    PhysicsScene scene;
    Ref<SceneObject> near = PhysicsScene::Box("near", {2, 0, 0}, {1, 1, 1}, true);
    Ref<SceneObject> far = PhysicsScene::Box("far", {-6, 0, 0}, {1, 1, 1}, true);
    Ref<SceneObject> outside = PhysicsScene::Box("outside", {0, 0, 12}, {1, 1, 1}, true);
    Ref<SceneObject> big = PhysicsScene::Box("big", {0, 0, -9}, {1, 1, 6}, true);
    // Gravity would add speed during the step below and spoil the exact velocities.
    for (const auto& o : {near, far, outside, big})
        o->GetComponent<Body>()->SetUseGravity(false);
    scene.Steps(1);
    for (const auto& o : {near, far, outside, big}) {
        o->GetComponent<Body>()->AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 0.0f,
                                                   ForceMode::Impulse);
    }
    // No step runs after the push: an impulse must show in the velocity at once.
    const Vec3 vNear = near->GetComponent<Body>()->velocity();
    const Vec3 vFar = far->GetComponent<Body>()->velocity();
    // At 1 kg the impulse equals the change of speed: the face at 1.5 gives 10 * 0.85 = 8.5, and
    // the far box's face at 5.5 gives 4.5.
    EXPECT_NEAR(vNear.x, 10.0f * (1.0f - 1.5f / 10.0f), 1e-3f);  // from the near face
    EXPECT_NEAR(vFar.x, -10.0f * (1.0f - 5.5f / 10.0f), 1e-3f);
    // Its near face is 11.5 away, past the radius of 10, so it must get no push at all and exact
    // equality is right.
    EXPECT_EQ(outside->GetComponent<Body>()->velocity(), Vec3(0.0f));
    // The big box's centre lies 9 away, its near face 6: the fall-off uses the face.
    EXPECT_NEAR(big->GetComponent<Body>()->velocity().z, -4.0f, 1e-3f);

    // An upward modifier lifts the push.
    Ref<SceneObject> lifted = PhysicsScene::Box("lifted", {0, 0, 30}, {1, 1, 1}, true);
    lifted->GetComponent<Body>()->SetUseGravity(false);
    // A radius of 0 turns the fall-off off, so the full 10 applies. The modifier of 3 lowers the
    // source to (0, -3, 27), so the push towards the centre at (0, 0, 30) runs along (0, 3, 3):
    // equal parts up and forward, about 7.07 each.
    lifted->GetComponent<Body>()->AddExplosionForce(10.0f, {0, 0, 27}, 0.0f, 3.0f,
                                                    ForceMode::VelocityChange);
    const Vec3 v = lifted->GetComponent<Body>()->velocity();
    EXPECT_NEAR(v.y, v.z, 1e-3f);
    EXPECT_NEAR(glm::length(v), 10.0f, 1e-3f);
}

}  // namespace
}  // namespace eng::test
