/*
 * Checks what space colliders occupy and which body they belong to, by letting objects come to
 * rest and by casting rays downward. CubeMesh and FloorMesh supply geometry for mesh colliders,
 * and HitBelow reports the collider under a point, so a test can see a shape appear, move or
 * vanish. Changes to bodies and parents are followed by a step before the result is read.
 * Switching a collider off and resizing it are queried without a step, so rays must see those at
 * once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsScene.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/scene/SceneApi.hpp"

namespace eng::test {
namespace {

// Builds a cube centred on the origin whose edge is twice the given half size.
std::shared_ptr<Mesh> CubeMesh(float half) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vec3> v;
    // The three low bits of i choose the signs of x, y and z. For example i = 5, binary 101, gives
    // (half, -half, half). The triangle list below depends on this numbering.
    for (int i = 0; i < 8; ++i) {
        v.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
    }
    mesh->SetVertices(v);
    // Two triangles for each of the six faces. The corner order makes the normals point outward by
    // the right-hand rule: 0, 2, 1 lies in the face at z = -half and faces -z. Reordering corners
    // would turn a face inside out.
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    return mesh;
}

// A flat square of two triangles in the x-z plane.
std::shared_ptr<Mesh> FloorMesh(float half) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}});
    // Both triangles are wound so that their normals point up, towards the side the ball lands on.
    // The surface is open and has no thickness.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

// Casts straight down for at most 100 units. A miss gives an empty reference, which is why callers
// can compare the result with nullptr.
Ref<Collider> HitBelow(Vec3 above) {
    RaycastHit hit;
    if (!Physics::Raycast(Ray(above, {0, -1, 0}), 100.0f, hit)) return {};
    return hit.collider;
}

TEST(ColliderTest, ShapesRestOnTheGroundAtTheirSize) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Ref<SceneObject> box = PhysicsScene::Box("box", {0, 2, 0}, {1, 2, 1}, true);
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {3, 2, 0}, 0.25f, true);
    Ref<SceneObject> capsule = SceneObject::Create("capsule");
    capsule->transform()->SetPosition({6, 3, 0});
    Ref<CapsuleCollider> shape = capsule->AddComponent<CapsuleCollider>();
    shape->SetRadius(0.3f);
    shape->SetHeight(2.0f);  // caps included
    // Without frozen rotation the capsule could topple, and its centre would then rest at its
    // radius, 0.3, instead of half its height, 1.
    capsule->AddComponent<Body>()->SetFreezeRotation(true);
    Ref<SceneObject> hull = SceneObject::Create("hull");
    hull->transform()->SetPosition({9, 2, 0});
    Ref<MeshCollider> mesh = hull->AddComponent<MeshCollider>();
    mesh->SetSharedMesh(CubeMesh(0.5f));
    mesh->SetConvex(true);
    hull->AddComponent<Body>();
    Ref<SceneObject> scaled = PhysicsScene::Box("scaled", {12, 2, 0}, {1, 1, 1}, true);
    // The scale doubles a unit cube, so its centre must rest at 1 and not at 0.5.
    scaled->transform()->SetLocalScale({2, 2, 2});

    // Three seconds are ample for falls of about two units. With the ground's surface at y = 0,
    // each object should rest at half its height: 1 for the box of height 2, 0.25 for the ball,
    // 0.5 for the hull. They stand three units apart in x so that they do not touch.
    scene.Steps(150);
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(capsule->transform()->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(hull->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(scaled->transform()->position().y, 1.0f, 0.02f);
}

TEST(ColliderTest, TriangleMeshIsStaticGround) {
    PhysicsScene scene;
    Ref<SceneObject> floor = SceneObject::Create("floor");
    floor->transform()->SetPosition({0, 1, 0});
    // Left non-convex and without a body, the mesh acts as fixed ground. Its surface is at y = 1,
    // so a ball of radius 0.5 rests at 1.5.
    floor->AddComponent<MeshCollider>()->SetSharedMesh(FloorMesh(5));
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 3, 0}, 0.5f, true);
    scene.Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 1.5f, 0.03f);
}

TEST(ColliderTest, ChildCollidersJoinTheBodyAndRemovingOneRebuildsIt) {
    PhysicsScene scene;
    Ref<SceneObject> root = PhysicsScene::Box("root", {0, 0, 0}, {1, 1, 1}, true);
    Ref<Body> body = root->GetComponent<Body>();
    body->SetUseGravity(false);
    Ref<SceneObject> arm = PhysicsScene::Box("arm", {2, 0, 0}, {1, 1, 1}, false, root->transform());
    scene.Steps(1);
    EXPECT_EQ(arm->GetComponent<Collider>()->attachedBody(), body);
    EXPECT_EQ(HitBelow({2, 5, 0}), arm->GetComponent<Collider>());
    // Two equal cubes at x = 0 and x = 2 balance at x = 1, which shows that the arm counts towards
    // the body's mass distribution.
    EXPECT_NEAR(body->worldCenterOfMass().x, 1.0f, 1e-3f);

    // The arm moves with the body.
    body->SetVelocity({0, 0, 1});
    scene.Steps(50);
    EXPECT_NEAR(arm->transform()->position().z, 1.0f, 0.02f);
    EXPECT_EQ(HitBelow({2, 5, 1}), arm->GetComponent<Collider>());

    // Only the collider goes; the arm object stays. After the step that applies the removal, the
    // ray finds nothing at the arm, and the centre of mass falls back to the root's own centre.
    Destroy(arm->GetComponent<BoxCollider>());
    scene.Steps(1);
    EXPECT_EQ(HitBelow({2, 5, 1}), nullptr);
    EXPECT_EQ(HitBelow({0, 5, 1}), root->GetComponent<Collider>());
    EXPECT_NEAR(body->worldCenterOfMass().x, 0.0f, 1e-3f);
}

TEST(ColliderTest, DisablingAColliderTakesItOutUntilEnabled) {
    PhysicsScene scene;
    Ref<SceneObject> wall = PhysicsScene::Box("wall", {0, 0, 0}, {1, 1, 1}, false);
    Ref<BoxCollider> box = wall->GetComponent<BoxCollider>();
    EXPECT_EQ(HitBelow({0, 5, 0}), box);
    // No step runs between the switch and the ray, so a query must already take the change into
    // account. The same holds for deactivating the whole object below.
    box->SetEnabled(false);
    EXPECT_EQ(HitBelow({0, 5, 0}), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(HitBelow({0, 5, 0}), box);
    wall->SetActive(false);
    EXPECT_EQ(HitBelow({0, 5, 0}), nullptr);
}

TEST(ColliderTest, ShapeChangesAndMovesOfStaticCollidersApply) {
    PhysicsScene scene;
    Ref<SceneObject> wall = PhysicsScene::Box("wall", {0, 0, 0}, {1, 1, 1}, false);
    Ref<BoxCollider> box = wall->GetComponent<BoxCollider>();
    // The box now reaches from x = -2.5 to 2.5, so a ray at x = 2 hits it. At its old width of 1
    // it ended at 0.5.
    box->SetSize({5, 1, 1});
    EXPECT_EQ(HitBelow({2, 5, 0}), box);
    wall->transform()->SetPosition({10, 0, 0});
    // The moved box spans x = 7.5 to 12.5, so the old place must be empty and x = 12 must hit.
    scene.Steps(1);
    EXPECT_EQ(HitBelow({2, 5, 0}), nullptr);
    EXPECT_EQ(HitBelow({12, 5, 0}), box);
    // The centre is an offset from the object, which puts the box at z = 2.5 to 3.5 while the
    // object itself stays at z = 0.
    box->SetCenter({0, 0, 3});
    EXPECT_EQ(HitBelow({12, 5, 3}), box);
}

TEST(ColliderTest, ReparentingMovesAColliderToTheNewBody) {
    PhysicsScene scene;
    Ref<SceneObject> a = PhysicsScene::Box("a", {0, 0, 0}, {1, 1, 1}, true);
    Ref<SceneObject> b = PhysicsScene::Box("b", {5, 0, 0}, {1, 1, 1}, true);
    for (auto& o : {a, b})
        o->GetComponent<Body>()->SetUseGravity(false);
    Ref<SceneObject> piece =
        PhysicsScene::Box("piece", {0, 2, 0}, {1, 1, 1}, false, a->transform());
    scene.Steps(1);
    ASSERT_EQ(piece->GetComponent<Collider>()->attachedBody(), a->GetComponent<Body>());
    piece->transform()->SetParent(b->transform());
    scene.Steps(1);
    EXPECT_EQ(piece->GetComponent<Collider>()->attachedBody(), b->GetComponent<Body>());
    // Only b is set moving. After one second the piece must have gone 1 along z with it, while a,
    // its former parent, has not moved.
    b->GetComponent<Body>()->SetVelocity({0, 0, 1});
    scene.Steps(50);
    EXPECT_NEAR(piece->transform()->position().z, 1.0f, 0.02f);
    EXPECT_NEAR(a->transform()->position().z, 0.0f, 1e-4f);
}

TEST(ColliderTest, ABodyAddedMidwayTakesTheCollidersBelowItAndNoneAbove) {
    PhysicsScene scene;
    Ref<SceneObject> base = PhysicsScene::Box("base", {0, 3, 0}, {1, 1, 1}, false);
    Ref<SceneObject> middle = SceneObject::Create("middle", base->transform());
    middle->transform()->SetPosition({0, 5, 0});
    Ref<SceneObject> arm =
        PhysicsScene::Box("arm", {1, 5, 0}, {1, 1, 1}, false, middle->transform());
    Ref<SceneObject> hand =
        PhysicsScene::Box("hand", {2, 5, 0}, {1, 1, 1}, false, arm->transform());
    Ref<SceneObject> aside = PhysicsScene::Box("aside", {5, 5, 0}, {1, 1, 1}, false);
    // This step comes before the body is added, so the colliders already exist as static ones and
    // have to be handed over to it. The chain is base, middle, arm, hand, and the body goes on
    // middle.
    scene.Steps(1);
    Ref<Body> body = middle->AddComponent<Body>();
    scene.Steps(1);
    EXPECT_EQ(arm->GetComponent<Collider>()->attachedBody(), body);
    EXPECT_EQ(hand->GetComponent<Collider>()->attachedBody(), body);
    EXPECT_EQ(base->GetComponent<Collider>()->attachedBody(), nullptr);
    EXPECT_EQ(aside->GetComponent<Collider>()->attachedBody(), nullptr);
    // Twenty steps are a fall of about 0.78, from 5 to roughly 4.2. The base is above the body in
    // the hierarchy, so it must not move at all.
    scene.Steps(20);
    EXPECT_LT(hand->transform()->position().y, 4.9f);  // it falls with the body
    EXPECT_FLOAT_EQ(base->transform()->position().y, 3.0f);
}

TEST(ColliderTest, RemovingTheBodyLeavesTheCollidersStatic) {
    PhysicsScene scene;
    Ref<SceneObject> box = PhysicsScene::Box("box", {0, 5, 0}, {1, 1, 1}, true);
    scene.Steps(10);
    Destroy(box->GetComponent<Body>());
    scene.Steps(1);
    // The height is read after the step that applies the removal. From then on the box must hold
    // still exactly, yet remain solid to rays.
    const float y = box->transform()->position().y;
    scene.Steps(20);
    EXPECT_FLOAT_EQ(box->transform()->position().y, y);
    EXPECT_EQ(HitBelow({0, 10, 0}), box->GetComponent<Collider>());
    EXPECT_EQ(box->GetComponent<Collider>()->attachedBody(), nullptr);
}

TEST(ColliderTest, MeshColliderFollowsItsMesh) {
    PhysicsScene scene;
    Ref<SceneObject> o = SceneObject::Create("o");
    Ref<MeshCollider> collider = o->AddComponent<MeshCollider>();
    auto mesh = CubeMesh(0.5f);
    collider->SetSharedMesh(mesh);
    collider->SetConvex(true);
    EXPECT_EQ(HitBelow({1.5f, 5, 0}), nullptr);
    // The mesh is edited in place and the collider keeps the same pointer, so it has to notice the
    // changed contents. The half size grows from 0.5 to 2, which turns the ray at x = 1.5 from a
    // miss into a hit.
    mesh->SetVertices(CubeMesh(2.0f)->vertices());
    scene.Steps(1);
    EXPECT_EQ(HitBelow({1.5f, 5, 0}), collider);
    collider->SetSharedMesh(nullptr);  // no shape: left out, no crash
    scene.Steps(1);
    EXPECT_EQ(HitBelow({0, 5, 0}), nullptr);
}

TEST(ColliderTest, HullOffTheOriginCarriesTheCentreOfMass) {
    // A piece whose mesh lies away from its object's origin, as a slice leaves it.
    PhysicsScene scene;
    auto mesh = CubeMesh(0.5f);
    std::vector<Vec3> moved = mesh->vertices();
    // The vertices move while the object stays at the origin, so the shape's centre and the
    // object's position are 2 apart.
    for (Vec3& v : moved)
        v += Vec3(2, 0, 0);
    mesh->SetVertices(moved);
    Ref<SceneObject> piece = SceneObject::Create("piece");
    Ref<MeshCollider> collider = piece->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    collider->SetConvex(true);
    Ref<Body> body = piece->AddComponent<Body>();
    body->SetUseGravity(false);
    scene.Steps(1);
    EXPECT_NEAR(body->worldCenterOfMass().x, 2.0f, 1e-3f);
    EXPECT_EQ(HitBelow({2, 5, 0}), collider);
    // Half a second at 1 radian per second turns the piece by about 0.5 radians. Turning about the
    // object's origin would swing the centre of mass nearly 1 unit along z, so a centre that stays
    // put shows the right pivot.
    body->SetAngularVelocity({0, 1, 0});
    scene.Steps(25);
    EXPECT_NEAR(body->worldCenterOfMass().x, 2.0f, 1e-3f);  // spins about its own centre
    EXPECT_NEAR(body->worldCenterOfMass().z, 0.0f, 1e-3f);
}

TEST(ColliderTest, BoundsAndClosestPoint) {
    PhysicsScene scene;
    Ref<SceneObject> o = PhysicsScene::Box("box", {1, 0, 0}, {2, 2, 2}, false);
    o->transform()->SetLocalScale({1, 2, 1});
    Ref<Collider> c = o->GetComponent<Collider>();
    Vec3 lo, hi;
    // The box is 2 wide around x = 1, so it starts at x = 0. The y scale of 2 raises its half
    // height from 1 to 2.
    c->GetBounds(lo, hi);
    EXPECT_NEAR(lo.x, 0.0f, 0.01f);
    EXPECT_NEAR(hi.y, 2.0f, 0.01f);
    // The nearest place to a point outside is on the face at x = 2. A point already inside, as in
    // the check below, comes back unchanged.
    const Vec3 p = c->ClosestPoint({5, 0, 0});
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    EXPECT_EQ(c->ClosestPoint({1, 0.5f, 0}), Vec3(1, 0.5f, 0));
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 10, 0}, 1.0f, true);
    // The point is 5 from the ball's centre along z, so the answer lies on the surface at the
    // radius, z = 1.
    const Vec3 q = ball->GetComponent<Collider>()->ClosestPoint({0, 10, 5});
    EXPECT_NEAR(q.z, 1.0f, 1e-3f);
}

TEST(ColliderTest, TurningATriggerOnLetsBodiesThrough) {
    PhysicsScene scene;
    Ref<SceneObject> ground = PhysicsScene::Ground();
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 0.5f, 0}, 0.5f, true);
    scene.Steps(20);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    // The ball is already resting on the ground, so the switch must also end an existing contact.
    // Thirty steps of free fall cover well over the 0.5 needed to get below zero.
    ground->GetComponent<Collider>()->SetTrigger(true);
    scene.Steps(30);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST(ColliderTest, MeshColliderTakesTheFilterMeshUnlessGivenOne) {
    PhysicsScene scene;
    auto filterMesh = std::make_shared<Mesh>();
    auto ownMesh = std::make_shared<Mesh>();
    Ref<SceneObject> o = SceneObject::Create("piece");
    o->AddComponent<MeshFilter>()->SetSharedMesh(filterMesh);
    // On an active object the collider picks up the filter's mesh as soon as it is added.
    EXPECT_EQ(o->AddComponent<MeshCollider>()->sharedMesh(), filterMesh);

    Ref<SceneObject> later = SceneObject::Create("later");
    later->SetActive(false);  // wakes later, after being given a mesh of its own
    later->AddComponent<MeshFilter>()->SetSharedMesh(filterMesh);
    Ref<MeshCollider> given = later->AddComponent<MeshCollider>();
    given->SetSharedMesh(ownMesh);
    // Waking the object is the point where the filter's mesh could overwrite the one given
    // earlier, so the collider is checked only after this.
    later->SetActive(true);
    EXPECT_EQ(given->sharedMesh(), ownMesh);
}

// A ball resting on a box drops through it once the two are kept apart, onto the ground,
// which it still meets; the box stays where it was.
TEST(ColliderTest, IgnoredPairStopsTouchingOthersStillDo) {
    PhysicsScene scene;
    PhysicsScene::Ground();
    Ref<SceneObject> box = PhysicsScene::Box("box", {0, 0.5f, 0}, {1, 1, 1}, true);
    // The box's top is at y = 1, so a ball of radius 0.2 drops a little and rests at 1.2.
    Ref<SceneObject> ball = PhysicsScene::Ball("ball", {0, 1.4f, 0}, 0.2f, true);
    scene.Steps(50);
    EXPECT_NEAR(ball->transform()->position().y, 1.2f, 0.05f);
    // The two bodies are touching when the pair is switched off, so the existing contact must go
    // as well. The ball then ends at its radius above the ground, 0.2, inside the space the box
    // takes up.
    Physics::IgnoreCollision(ball->GetComponent<Body>(), box->GetComponent<Body>());
    scene.Steps(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.2f, 0.05f);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace eng::test
