/*
 * Runs KesmeAlgoritmalari::Kes on broken meshes, planes and scales and checks that it neither
 * throws nor leaves a non-finite vertex, normal or bound behind. A table pairs each input with one
 * of two results: the mesh is divided, or Kes hands back a placeholder transform at 0.01 on each
 * axis and the object keeps its mesh. Two further tests take one input each and check where the
 * cut lies and which triangles survive. In a divided pair the object keeps the side where
 * dot(normal, p) + distance is positive, and the returned piece gets the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "SliceTestSupport.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Ref;
using eng::Transform;
using eng::Vec3;
using game::KesmeAlgoritmalari;
using slicetest::Cube;
using slicetest::MeshOf;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using BadInput = slicetest::SliceTest;

// The fields as given: the constructors would normalise the normal.
eng::Plane Raw(Vec3 normal, float distance) {
    eng::Plane p;
    p.normal = normal;
    p.distance = distance;
    return p;
}

// The corner must be 0 to 7. The cube's triangles share its eight vertices, so one changed corner
// spoils each triangle that uses it.
std::shared_ptr<eng::Mesh> CubeWithCorner(int corner, Vec3 value) {
    auto m = Cube();
    auto v = m->vertices();
    v[corner] = value;
    m->SetVertices(v);
    return m;
}

// Every triangle of a cube with its own three vertices, plus collapsed copies of some.
std::shared_ptr<eng::Mesh> SoupWithDegenerates() {
    auto c = Cube();
    std::vector<Vec3> v;
    std::vector<int> t;
    const auto& idx = c->GetTriangles(0);
    for (std::size_t k = 0; k < idx.size(); ++k) {
        v.push_back(c->vertices()[idx[k]]);
        // Index k names the vertex just pushed, so no two of these triangles share one: the cube's
        // 12 triangles become 36 vertices with repeated positions.
        t.push_back(static_cast<int>(k));
    }
    for (int k = 0; k < 6; ++k)
        t.insert(t.end(), {k, k, k});  // zero area, one point
    t.insert(t.end(), {0, 1, 1});      // zero area, an edge
    return slicetest::MakeMesh(v, t);
}

// Kes returns a transform in both cases, so they are told apart by its position and not by a null
// check.
enum class Outcome { Divides, Placeholder };

struct Case {
    const char* what;
    // A maker instead of a mesh: the loop builds the mesh when the case's turn comes, and a case
    // can also give a null pointer.
    std::function<std::shared_ptr<eng::Mesh>()> mesh;
    eng::Plane plane;
    Vec3 scale;
    Outcome outcome;
};

TEST_F(BadInput, NeverCrashesNorMakesNonFiniteVertices) {
    const Vec3 up(0, 1, 0);
    // A point on the plane does not count as positive. With normal up, distance -0.5 puts the top
    // face at 0.5 - 0.5 = 0 and the rest below, so nothing is positive and nothing is divided;
    // distance 0.5 puts the bottom face at 0 and the top face at 1, so both sides get points. In
    // the scale case 1e30 * 1e20 = 1e50 exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"NaN corner",
         [] { return CubeWithCorner(3, Vec3(kNaN, 0.5f, -0.5f)); },
         {up, 0.0f},
         Vec3(1),
         Outcome::Divides},
        {"infinite corner",
         [] { return CubeWithCorner(6, Vec3(-0.5f, kInf, 0.5f)); },
         {up, 0.0f},
         Vec3(1),
         Outcome::Divides},
        {"every corner NaN",
         [] {
             auto m = Cube();
             // The triangles still index 0 to 7, so the replacement needs eight entries.
             m->SetVertices(std::vector<Vec3>(8, Vec3(kNaN)));
             return m;
         },
         {up, 0.0f},
         Vec3(1),
         Outcome::Placeholder},
        {"huge coordinates",
         [] { return Cube(Vec3(1e30f)); },
         {glm::normalize(Vec3(1, 1, 1)), 1e28f},
         Vec3(1),
         Outcome::Divides},
        {"scale overflows",
         [] { return Cube(Vec3(1e30f)); },
         {up, 0.0f},
         Vec3(1e20f),
         Outcome::Placeholder},
        {"zero-area and duplicate vertices",
         SoupWithDegenerates,
         {up, 0.0f},
         Vec3(1),
         Outcome::Divides},
        {"empty mesh",
         [] { return std::make_shared<eng::Mesh>(); },
         {up, 0.0f},
         Vec3(1),
         Outcome::Placeholder},
        {"no mesh",
         [] { return std::shared_ptr<eng::Mesh>(); },
         {up, 0.0f},
         Vec3(1),
         Outcome::Placeholder},
        {"zero normal", [] { return Cube(); }, Raw(Vec3(0.0f), 0.0f), Vec3(1),
         Outcome::Placeholder},
        {"zero normal, positive distance", [] { return Cube(); }, Raw(Vec3(0.0f), 1.0f), Vec3(1),
         Outcome::Placeholder},
        {"NaN normal", [] { return Cube(); }, Raw(Vec3(kNaN, 1, 0), 0.0f), Vec3(1),
         Outcome::Placeholder},
        {"NaN distance", [] { return Cube(); }, Raw(up, kNaN), Vec3(1), Outcome::Placeholder},
        {"infinite distance", [] { return Cube(); }, Raw(up, -kInf), Vec3(1), Outcome::Placeholder},
        {"zero scale", [] { return Cube(); }, {up, 0.0f}, Vec3(1, 0, 1), Outcome::Placeholder},
        {"NaN scale", [] { return Cube(); }, {up, 0.0f}, Vec3(1, kNaN, 1), Outcome::Placeholder},
        {"through a corner, dividing",
         [] { return Cube(); },
         {glm::normalize(Vec3(1, -1, 0)), 0.0f},
         Vec3(1),
         Outcome::Divides},
        {"through a corner, touching",
         [] { return Cube(); },
         {glm::normalize(Vec3(1, 1, 1)), Vec3(0.5f)},
         Vec3(1),
         Outcome::Placeholder},
        {"along the top face", [] { return Cube(); }, {up, -0.5f}, Vec3(1), Outcome::Placeholder},
        {"along the bottom face", [] { return Cube(); }, {up, 0.5f}, Vec3(1), Outcome::Divides},
        {"nearly along a face",
         [] { return Cube(); },
         {glm::normalize(Vec3(1e-7f, 1, 0)), 0.5f},
         Vec3(1),
         Outcome::Divides},
        {"non-unit normal", [] { return Cube(); }, Raw(Vec3(0, 4, 0), 1.0f), Vec3(1),
         Outcome::Divides},
    };
    for (const Case& c : cases) {
        // Called once and kept, because the placeholder check compares pointers and a second call
        // would build another mesh.
        auto source = c.mesh();
        auto o = slicetest::Cuttable("Box", source, Vec3(0.0f), eng::kIdentity, c.scale);
        Ref<Transform> piece;
        ASSERT_NO_THROW(piece = KesmeAlgoritmalari::Kes(o, c.plane)) << c.what;
        ASSERT_TRUE(piece) << c.what;
        if (c.outcome == Outcome::Placeholder) {
            EXPECT_EQ(Vec3(0.01f), piece->position()) << c.what;
            EXPECT_EQ(source, MeshOf(o)) << c.what;
            continue;
        }
        // Ends the test if nothing was divided, since the checks below expect two finished pieces,
        // each with a surface and a cap submesh.
        ASSERT_NE(Vec3(0.01f), piece->position()) << c.what << ": did not divide";
        for (const auto& m : {MeshOf(o), MeshOf(piece->gameObject())}) {
            EXPECT_TRUE(slicetest::AllFinite(m->vertices())) << c.what;
            EXPECT_TRUE(slicetest::AllFinite(m->normals())) << c.what;
            EXPECT_TRUE(slicetest::AllFinite({m->bounds().center, m->bounds().extents})) << c.what;
            EXPECT_EQ(2, m->subMeshCount()) << c.what;
        }
    }
}

TEST_F(BadInput, NonUnitNormalCutsWhereTheSideTestSays) {
    // n = (0, 4, 0), d = 1: positive where 4y + 1 > 0, so the cut lies at y = -0.25.
    auto o = slicetest::Cuttable("Box", Cube());
    // Normalising the normal alone would turn the side test into y + 1 > 0 and move the cut to y =
    // -1, below the cube's lowest point at y = -0.5.
    Ref<Transform> piece = KesmeAlgoritmalari::Kes(o, Raw(Vec3(0, 4, 0), 1.0f));
    EXPECT_NEAR(-0.25f, MeshOf(o)->bounds().min().y, 1e-6f);
    EXPECT_NEAR(-0.25f, MeshOf(piece->gameObject())->bounds().max().y, 1e-6f);
    // The object holds 0.75 of the unit cube and the piece 0.25.
    EXPECT_NEAR(
        1.0, slicetest::Volume(*MeshOf(o)) + slicetest::Volume(*MeshOf(piece->gameObject())), 1e-5);
}

TEST_F(BadInput, TrianglesWithANonFiniteCornerBelongToNeitherPiece) {
    auto o = slicetest::Cuttable("Box", CubeWithCorner(7, Vec3(kNaN)));
    Ref<Transform> piece = KesmeAlgoritmalari::Kes(o, eng::Plane(Vec3(1, 0, 0), 0.0f));
    // Corner 7 is used by 6 triangles of the cube; the rest are cut as usual.
    int surface = 0;
    for (const auto& m : {MeshOf(o), MeshOf(piece->gameObject())}) {
        ASSERT_TRUE(slicetest::AllFinite(m->vertices()));
        // Submesh 0 is the surface, so the cap triangles in submesh 1 stay out of the count.
        surface += static_cast<int>(m->GetTriangles(0).size()) / 3;
    }
    // The 6 left: the two of the -x face stay whole, the four crossing ones become three each.
    EXPECT_EQ(2 + 4 * 3, surface);
}

}  // namespace
