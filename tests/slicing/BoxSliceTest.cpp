/*
 * Cuts a box with KesmeAlgoritmalari::KupKes and checks the state of both objects afterwards:
 * name, tag, collider, materials, mass and the push away from the camera. The fixture builds what
 * a cut works with, namely a main camera, a tagged box with a body, and two materials, for the
 * surface and the cap. Each test then passes a plane placed relative to the box at (0, 1, 0). The
 * push is read only after the host has run a physics step.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "SliceTestSupport.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Transform;
using eng::Vec3;
using game::KesmeAlgoritmalari;
using slicetest::MeshOf;

class BoxSlice : public slicetest::SliceTest {
protected:
    BoxSlice() {
        eng::Physics::SetGravity(Vec3(0.0f));  // only the push moves the pieces
        auto cam = SceneObject::Create("Camera");
        cam->SetTag(eng::Camera::kMainCameraTag);
        cam->AddComponent<eng::Camera>();
        // The camera shares x and y with the box, so the line from it to the box runs straight
        // along +z.
        cam->transform()->SetPosition(camera);
        box = slicetest::Cuttable("Kutu", slicetest::Cube(), Vec3(0, 1, 0));
        box->SetTag("KesimPaneli");
        box->AddComponent<eng::Body>()->SetMass(1.0f);
    }

    Vec3 camera{0, 1, -10};
    Ref<SceneObject> box;
    std::array<std::shared_ptr<eng::Material>, 2> materials{std::make_shared<eng::Material>("Dis"),
                                                            std::make_shared<eng::Material>("Ic")};
};

TEST_F(BoxSlice, TwoHeavierConvexPiecesPushedAwayFromTheCamera) {
    // The counter is static and outlives a single test, so it gets a known value here; the piece's
    // name then shows 3, one more.
    KesmeAlgoritmalari::kesmeIslemiAdedi = 2;
    const eng::Plane plane(Vec3(1, 0, 0), Vec3(0, 1, 0));
    Ref<Transform> piece = KesmeAlgoritmalari::KupKes(box, plane, materials);
    ASSERT_TRUE(piece);
    Ref<SceneObject> other = piece->gameObject();

    EXPECT_EQ("Kutu_kesim3", other->name());
    EXPECT_EQ("Untagged", other->tag());
    EXPECT_EQ("KesimPaneli", box->tag());
    for (const Ref<SceneObject>& o : {box, other}) {
        auto colliders = o->GetComponents<eng::Collider>();
        ASSERT_EQ(1u, colliders.size()) << o->name();
        Ref<eng::MeshCollider> mc = colliders[0].As<eng::MeshCollider>();
        ASSERT_TRUE(mc) << o->name();
        EXPECT_TRUE(mc->convex());
        EXPECT_EQ(MeshOf(o), mc->sharedMesh());
        EXPECT_EQ(2, MeshOf(o)->subMeshCount());
        // The plane crosses four box edges and four face diagonals, which gives 8 rim points, 8
        // triangles and 24 indices.
        EXPECT_EQ(24u, MeshOf(o)->GetTriangles(1).size());  // 8 rim points around the centre
        const auto& list = o->GetComponent<eng::MeshRenderer>()->sharedMaterials();
        ASSERT_EQ(2u, list.size());
        EXPECT_EQ(materials[0], list[0]);
        EXPECT_EQ(materials[1], list[1]);
        EXPECT_FLOAT_EQ(4.0f, o->GetComponent<eng::Body>()->mass());
    }
    EXPECT_EQ(Vec3(0, 1, 0), piece->position());

    // Taken before the host runs, so that the wait ends only once a further physics step has been
    // made.
    const std::int64_t steps = eng::PhysicsWorld::Get().stepCount();
    ASSERT_TRUE(host.RunUntil([&] { return eng::PhysicsWorld::Get().stepCount() > steps; }, 10));
    for (const Ref<SceneObject>& o : {box, other}) {
        const Vec3 v = o->GetComponent<eng::Body>()->velocity();
        // Away from the camera: the push runs along +z here.
        EXPECT_GT(v.z, 0.5f) << o->name();
        EXPECT_GT(glm::dot(v, o->transform()->position() - camera), 0.0f) << o->name();
    }
}

TEST_F(BoxSlice, SlicingAPieceAgainWeightsItAgainAndReplacesItsCollider) {
    KesmeAlgoritmalari::KupKes(box, eng::Plane(Vec3(1, 0, 0), Vec3(0, 1, 0)), materials);
    auto firstCollider = box->GetComponent<eng::Collider>();
    Ref<Transform> second =
        KesmeAlgoritmalari::KupKes(box, eng::Plane(Vec3(0, 0, 1), Vec3(0, 1, 0)), materials);
    ASSERT_TRUE(second);
    // The box's mass grows fourfold at each cut, from 1 to 4 to 16, while the new piece gets 4 and
    // not the box's 16.
    EXPECT_FLOAT_EQ(16.0f, box->GetComponent<eng::Body>()->mass());
    EXPECT_FLOAT_EQ(4.0f, second->gameObject()->GetComponent<eng::Body>()->mass());
    auto colliders = box->GetComponents<eng::Collider>();
    ASSERT_EQ(1u, colliders.size());
    EXPECT_FALSE(colliders[0] == firstCollider);
    // Two cuts through the centre at right angles leave a quarter of the unit cube.
    EXPECT_NEAR(0.25, slicetest::Volume(*MeshOf(box)), 1e-5);
}

TEST_F(BoxSlice, MissGivesNothingAndLeavesAConvexColliderOnTheOldMesh) {
    auto original = MeshOf(box);
    // The plane x = 5 misses the box, which spans x from -0.5 to 0.5.
    Ref<Transform> piece =
        KesmeAlgoritmalari::KupKes(box, eng::Plane(Vec3(1, 0, 0), Vec3(5, 0, 0)), materials);
    EXPECT_FALSE(piece);
    EXPECT_EQ(original, MeshOf(box));
    auto colliders = box->GetComponents<eng::Collider>();
    // Even a miss leaves the box with a single convex mesh collider; its mesh and mass stay as
    // they were.
    ASSERT_EQ(1u, colliders.size());
    Ref<eng::MeshCollider> mc = colliders[0].As<eng::MeshCollider>();
    ASSERT_TRUE(mc);
    EXPECT_TRUE(mc->convex());
    EXPECT_EQ(original, mc->sharedMesh());
    EXPECT_FLOAT_EQ(1.0f, box->GetComponent<eng::Body>()->mass());
}

}  // namespace
