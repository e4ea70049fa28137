/*
 * Cuts small scene objects with KesmeAlgoritmalari::Kes and checks both results. On a hit the
 * given object keeps the positive side of the plane and the returned piece holds the negative
 * side, each with its surface in sub-mesh 0 and its cap in sub-mesh 1. Beyond the geometry, the
 * tests cover placement, names, materials, a plane that misses and an object without the needed
 * components. Names contain the static call counter, so a test that compares a name sets the
 * counter first to be independent of the run order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ClosedMesh.hpp"
#include "SliceTestSupport.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/physics/Collider.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"
#include "support/VectorExpect.hpp"

namespace {

using eng::Quat;
using eng::Ref;
using eng::SceneObject;
using eng::Transform;
using eng::Vec3;
using game::KesmeAlgoritmalari;
using slicetest::Cube;
using slicetest::Cuttable;
using slicetest::MeshOf;
using slicetest::Volume;

using Split = slicetest::SliceTest;

using testsupport::ExpectNear;

TEST_F(Split, CubeThroughTheMiddleGivesTwoClosedCappedPieces) {
    auto original = Cube();
    auto box = Cuttable("Box", original);
    KesmeAlgoritmalari::kesmeIslemiAdedi = 0;
    Ref<Transform> piece = KesmeAlgoritmalari::Kes(box, eng::Plane(Vec3(0, 1, 0), 0.0f));

    ASSERT_TRUE(piece);
    EXPECT_EQ("Box_kesim1", piece->gameObject()->name());
    EXPECT_FALSE(box->GetComponent<eng::Collider>());
    auto kept = MeshOf(box);
    auto cut = MeshOf(piece->gameObject());
    ASSERT_NE(original, kept);
    EXPECT_EQ(36, original->indexCount());  // the old mesh is left alone

    for (const auto& m : {kept, cut}) {
        ASSERT_EQ(2, m->subMeshCount());
        // A square whose sides also pass where the faces' diagonals cross: its 8 rim points
        // fanned from the centre.
        EXPECT_EQ(24u, m->GetTriangles(1).size());
        EXPECT_NEAR(0.5, Volume(*m), 1e-5);  // closed: the halves add up to the cube
        EXPECT_EQ(0u, slicetest::OpenEdges(m->vertices(), m->triangles(), 1e-6f));
        // 4 corners, 2 fresh cut points per crossing triangle (8 of them), 8 rim points and the
        // centre of the cap.
        EXPECT_EQ(29, m->vertexCount());
        EXPECT_EQ(m->vertexCount(), static_cast<int>(m->normals().size()));
    }
    // No tolerance is needed: the cut edges run from -0.5 to 0.5, so t is exactly 0.5 and the cut
    // height exactly 0.
    for (const Vec3& v : kept->vertices())
        EXPECT_GE(v.y, 0.0f);
    for (const Vec3& v : cut->vertices())
        EXPECT_LE(v.y, 0.0f);

    // The new object has only what the cut gave it.
    EXPECT_EQ(3u, piece->gameObject()->components().size());
    EXPECT_TRUE(piece->gameObject()->GetComponent<eng::MeshRenderer>());
}

TEST_F(Split, PiecesKeepTheirWorldPlaceAroundAMovedTurnedObject) {
    const Vec3 P(3, 1, -2);
    const Quat R = eng::math::Euler(20, 90, 30);
    auto box = Cuttable("Box", Cube(Vec3(1, 2, 1)), P, R);
    // World plane through the object's centre, tilted.
    const eng::Plane world(glm::normalize(Vec3(1, 1, 0.3f)), P);
    Ref<Transform> piece = KesmeAlgoritmalari::Kes(box, world);

    ExpectNear(P, piece->position());
    // q and -q are the same rotation, so the size of the dot product is compared, not its sign.
    EXPECT_GT(std::abs(glm::dot(R, piece->rotation())), 1.0f - 1e-6f);
    EXPECT_EQ(Vec3(1.0f), piece->localScale());
    // Mesh vertices are local, while the plane is given in world space; they must pass through the
    // object's transform before their distance means anything.
    for (const Vec3& v : MeshOf(box)->vertices()) {
        EXPECT_GE(world.GetDistanceToPoint(box->transform()->TransformPoint(v)), -1e-5f);
    }
    for (const Vec3& v : MeshOf(piece->gameObject())->vertices()) {
        EXPECT_LE(world.GetDistanceToPoint(piece->TransformPoint(v)), 1e-5f);
    }
    // Turning and moving change no volume, so the local volumes add up to 1 * 2 * 1.
    EXPECT_NEAR(2.0, Volume(*MeshOf(box)) + Volume(*MeshOf(piece->gameObject())), 1e-4);
}

TEST_F(Split, CornerOnThePlaneIsTheLoneCornerOfAZeroAreaTriangle) {
    // Corner (0, 0, 0) lies on the plane and counts as negative; the other two are positive. Both
    // cut points then fall onto that corner.
    auto tri = slicetest::MakeMesh({{0, 0, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2});
    auto o = Cuttable("Tri", tri);
    Ref<Transform> piece = KesmeAlgoritmalari::Kes(o, eng::Plane(Vec3(0, 1, 0), 0.0f));

    auto neg = MeshOf(piece->gameObject());
    // The three vertices share one position but are not merged: e2, the lone corner and e1 keep
    // their own numbers, in that order.
    ASSERT_EQ(3, neg->vertexCount());
    for (const Vec3& v : neg->vertices())
        EXPECT_EQ(Vec3(0.0f), v);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), neg->GetTriangles(0));
    EXPECT_TRUE(neg->GetTriangles(1).empty());  // two cut points close nothing

    // Positive side: (ap1, ap2, e2) and (ap1, e2, e1), in the triangle's own turn.
    auto pos = MeshOf(o);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 2, 3}), pos->GetTriangles(0));
    ASSERT_EQ(4, pos->vertexCount());
    // The lone corner is the triangle's first, so the pair starts at the next one: ap1 = (1, 1, 0)
    // and ap2 = (-1, 1, 0). e2 and e1 follow as 2 and 3.
    EXPECT_EQ(Vec3(1, 1, 0), pos->vertices()[0]);
    EXPECT_EQ(Vec3(-1, 1, 0), pos->vertices()[1]);
    EXPECT_EQ(Vec3(0.0f), pos->vertices()[2]);
    EXPECT_EQ(Vec3(0.0f), pos->vertices()[3]);
}

TEST_F(Split, MissedPlaneGivesAShortLivedPlaceholderAndLosesTheCollider) {
    auto original = Cube();
    auto box = Cuttable("Box", original);
    box->AddComponent<eng::BoxCollider>();  // a second one stays
    KesmeAlgoritmalari::kesmeIslemiAdedi = 5;
    const int objectsBefore = static_cast<int>(eng::Engine::Current().scene().objects().size());

    // This plane is y = 3, above the cube's top at 0.5. The whole cube is on the negative side,
    // yet the object keeps its mesh and no real piece is made.
    Ref<Transform> placeholder = KesmeAlgoritmalari::Kes(box, eng::Plane(Vec3(0, 1, 0), -3.0f));

    EXPECT_EQ(6, KesmeAlgoritmalari::kesmeIslemiAdedi);
    EXPECT_EQ(original, MeshOf(box));
    // Of the two colliders the call removed one, even though nothing was cut.
    EXPECT_EQ(1u, box->GetComponents<eng::Collider>().size());
    EXPECT_EQ(Vec3(0.01f), placeholder->position());
    // The length is about 0.017. A real piece takes the object's position, so this test tells the
    // two apart only for objects at least 1 away from the origin.
    EXPECT_LT(glm::length(placeholder->position()), 1.0f);  // how callers recognise it
    EXPECT_EQ(objectsBefore + 1, static_cast<int>(eng::Engine::Current().scene().objects().size()));
    EXPECT_EQ(1u, placeholder->gameObject()->components().size());  // a bare object

    // Checks just before and just after 5 seconds: at 4.9 the placeholder still exists, at 5.1 its
    // reference has turned empty.
    host.RunSeconds(4.9);
    EXPECT_TRUE(placeholder);
    host.RunSeconds(0.2);
    EXPECT_FALSE(placeholder);
    EXPECT_TRUE(box);
}

TEST_F(Split, ScaledObjectPiecesKeepTheirWorldSize) {
    auto box = Cuttable("Box", Cube(), Vec3(0.0f), eng::kIdentity, Vec3(2, 1, 1));
    Ref<Transform> piece = KesmeAlgoritmalari::Kes(box, eng::Plane(Vec3(0, 0, 1), 0.0f));

    // The piece has the scale worked into its vertices and carries scale 1 itself, while the kept
    // object stays scaled and its mesh stays in local units. Mixing the two up would scale one
    // half twice or not at all.
    EXPECT_EQ(Vec3(1.0f), piece->lossyScale());
    EXPECT_EQ(Vec3(2, 1, 1), box->transform()->lossyScale());
    const eng::Bounds negBox = MeshOf(piece->gameObject())->bounds();
    const eng::Bounds posBox = MeshOf(box)->bounds();
    EXPECT_FLOAT_EQ(2.0f, negBox.size().x);  // world size
    EXPECT_FLOAT_EQ(1.0f, posBox.size().x);  // local size, scaled by the object
    EXPECT_NEAR(1.0, Volume(*MeshOf(piece->gameObject())), 1e-5);
    // Each half measures 2 * 1 * 0.5 = 1 in the world; the kept mesh reaches that only with the
    // object's scale applied.
    EXPECT_NEAR(1.0, Volume(*MeshOf(box), Vec3(2, 1, 1)), 1e-5);
}

TEST_F(Split, NameCountTagAndParent) {
    auto arm = Cuttable("Kol", Cube());
    arm->SetTag("VucutRigid");
    KesmeAlgoritmalari::kesmeIslemiAdedi = 11;
    auto parent = SceneObject::Create("Ragdoll");
    // The parent is moved, turned and scaled, so a piece that merely took over the arm's values as
    // local ones would end up in the wrong place and at double size.
    parent->transform()->SetPosition(Vec3(1, 2, 3));
    parent->transform()->SetRotation(eng::math::Euler(0, 45, 0));
    parent->transform()->SetLocalScale(Vec3(2.0f));
    arm->transform()->SetPosition(Vec3(-1, 0.5f, 4));
    arm->transform()->SetRotation(eng::math::Euler(10, 0, 70));

    // The plane is built from a normal and a point, here the arm's own position, so it passes
    // through the cube's centre.
    Ref<Transform> piece = KesmeAlgoritmalari::Kes(
        arm, eng::Plane(Vec3(1, 0, 0), Vec3(-1, 0.5f, 4)), parent->transform());

    EXPECT_EQ("Kol_kesim12", piece->gameObject()->name());
    EXPECT_EQ("VucutRigid", piece->gameObject()->tag());
    EXPECT_EQ(parent->transform(), piece->parent());
    ExpectNear(Vec3(-1, 0.5f, 4), piece->position());
    EXPECT_GT(std::abs(glm::dot(arm->transform()->rotation(), piece->rotation())), 1.0f - 1e-5f);
    // World scale 1 under a parent scaled by 2 means the piece's local scale must make up for it,
    // about 0.5.
    ExpectNear(Vec3(1.0f), piece->lossyScale());
}

TEST_F(Split, PieceGetsACopyOfTheMaterialRenamedUnlessRedOrGreenMatch) {
    struct Case {
        eng::Color color;
        bool renamed;
    };
    // A colour keeps its name when red rounds to 93 or green to 66 in hundredths; one match is
    // enough. The fifth row misses both by one.
    const Case cases[] = {
        {{0.93f, 0.1f, 0.1f, 1}, false},
        {{0.1f, 0.66f, 0.1f, 1}, false},
        {{0.931f, 0.1f, 0.1f, 1}, false},  // 93.1 rounds to 93
        {{0.5f, 0.5f, 0.5f, 1}, true},
        {{0.94f, 0.67f, 0.1f, 1}, true},
        {{92.5f / 100.0f, 0.1f, 0.1f, 1}, true},   // a half goes to the even 92
        {{0.5f, 66.5f / 100.0f, 0.1f, 1}, false},  // ... and here to the even 66
    };
    for (const Case& c : cases) {
        auto box = Cuttable("Box", Cube());
        auto shared = std::make_shared<eng::Material>("Skin", c.color);
        // Replaces the material made by Cuttable, so the test holds the pointer to compare with
        // afterwards.
        box->GetComponent<eng::MeshRenderer>()->SetSharedMaterial(shared);
        Ref<Transform> piece = KesmeAlgoritmalari::Kes(box, eng::Plane(Vec3(0, 1, 0), 0.0f));

        auto sourceOwn = box->GetComponent<eng::MeshRenderer>()->sharedMaterial();
        auto pieceOwn = piece->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial();
        ASSERT_TRUE(pieceOwn);
        EXPECT_NE(shared, sourceOwn);    // the source now has its own instance
        EXPECT_NE(sourceOwn, pieceOwn);  // and the piece a copy of that
        EXPECT_EQ(c.color, pieceOwn->color());
        EXPECT_EQ("Skin (Instance)", sourceOwn->name());
        EXPECT_EQ("Skin", shared->name());
        if (c.renamed) {
            EXPECT_EQ("degisim", pieceOwn->name()) << c.color.x << " " << c.color.y;
        } else {
            EXPECT_NE("degisim", pieceOwn->name()) << c.color.x << " " << c.color.y;
        }
        // One material, although the piece's mesh has two sub-meshes.
        EXPECT_EQ(1u,
                  piece->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterials().size());
    }
}

TEST_F(Split, SeparateShellsWithThePlaneBetweenThemSplitWithoutCaps) {
    auto left = Cube(Vec3(1.0f), Vec3(-2, 0, 0));
    auto right = Cube(Vec3(1.0f), Vec3(2, 0, 0));
    std::vector<Vec3> v = left->vertices();
    v.insert(v.end(), right->vertices().begin(), right->vertices().end());
    std::vector<int> t = left->GetTriangles(0);
    // The right cube's vertices come after the 8 of the left one, so its indices move up by 8.
    for (int i : right->GetTriangles(0))
        t.push_back(i + 8);
    auto o = Cuttable("Pair", slicetest::MakeMesh(v, t));

    // The shells span x from -2.5 to -1.5 and from 1.5 to 2.5. No triangle crosses x = 0, so there
    // are no cut points; both sides still get a second sub-mesh, an empty one.
    Ref<Transform> piece = KesmeAlgoritmalari::Kes(o, eng::Plane(Vec3(1, 0, 0), 0.0f));
    auto neg = MeshOf(piece->gameObject());
    auto pos = MeshOf(o);
    ASSERT_EQ(2, neg->subMeshCount());
    ASSERT_EQ(2, pos->subMeshCount());
    EXPECT_TRUE(neg->GetTriangles(1).empty());
    EXPECT_TRUE(pos->GetTriangles(1).empty());
    EXPECT_EQ(8, neg->vertexCount());
    EXPECT_EQ(8, pos->vertexCount());
    EXPECT_NEAR(-2.0f, neg->bounds().center.x, 1e-6f);
    EXPECT_NEAR(2.0f, pos->bounds().center.x, 1e-6f);
}

TEST_F(Split, ACutPieceCutAgainTurnsItsOldCapIntoSurface) {
    auto box = Cuttable("Box", Cube());
    Ref<Transform> first = KesmeAlgoritmalari::Kes(box, eng::Plane(Vec3(0, 1, 0), 0.0f));
    // Cuts the lower half again, so afterwards first and second hold a quarter each.
    Ref<Transform> second =
        KesmeAlgoritmalari::Kes(first->gameObject(), eng::Plane(Vec3(1, 0, 0), 0.0f));
    auto a = MeshOf(first->gameObject());
    auto b = MeshOf(second->gameObject());
    // The old cap (the y = 0 square) now lies in sub-mesh 0 of both quarters.
    for (const auto& m : {a, b}) {
        EXPECT_EQ(0u, slicetest::OpenEdges(m->vertices(), m->triangles(), 1e-6f));
        EXPECT_NEAR(0.25, Volume(*m), 1e-5);
        int flatOnTop = 0;
        const auto& tris = m->GetTriangles(0);
        for (std::size_t k = 0; k < tris.size(); k += 3) {
            const Vec3 p = m->vertices()[tris[k]], q = m->vertices()[tris[k + 1]],
                       r = m->vertices()[tris[k + 2]];
            // The first piece lay below y = 0, so its cap faces up. The cross product must point
            // clearly upwards, which leaves out zero-area triangles and those facing down.
            if (p.y == 0 && q.y == 0 && r.y == 0 && glm::cross(q - p, r - p).y > 1e-6f) {
                ++flatOnTop;
            }
        }
        EXPECT_GT(flatOnTop, 0);
    }
}

TEST_F(Split, MissingMeshFilterOrRendererThrowsBeforeAnythingChanges) {
    auto bare = SceneObject::Create("Bare");
    bare->AddComponent<eng::BoxCollider>();
    KesmeAlgoritmalari::kesmeIslemiAdedi = 3;
    EXPECT_THROW(KesmeAlgoritmalari::Kes(bare, eng::Plane(Vec3(0, 1, 0), 0.0f)),
                 eng::MissingReference);
    // A normal call removes a collider and raises the counter; neither has happened here, so the
    // components are checked before both steps.
    EXPECT_TRUE(bare->GetComponent<eng::Collider>());
    EXPECT_EQ(3, KesmeAlgoritmalari::kesmeIslemiAdedi);
    // An empty reference ends in the same exception as a missing component.
    EXPECT_THROW(KesmeAlgoritmalari::Kes(Ref<SceneObject>(), eng::Plane()), eng::MissingReference);
}

}  // namespace
