/*
 * Cuts convex shapes, placed in the scene with varied transforms, and checks that both pieces are
 * well formed and that their volumes add up to the source's. Kes turns the object it is given into
 * the positive piece and returns the transform of the negative one, so the source's volume has to
 * be measured before the call. The tests take a returned object named "Object" to mean that the
 * plane did not divide the shape. PieceFault judges the mesh of one piece, and WorldVolume makes
 * the pieces comparable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "SliceTestSupport.hpp"
#include "platform/math/MathUtil.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Ref;
using eng::SceneObject;
using eng::Transform;
using eng::Vec3;
using game::KesmeAlgoritmalari;
using slicetest::MeshOf;

using ConvexCut = slicetest::SliceTest;

struct Shape {
    const char* name;
    std::function<std::shared_ptr<eng::Mesh>()> make;
};

// Only convex shapes belong here, as the cap check in PieceFault depends on it. Each call of make
// builds a new mesh, so no cut sees what an earlier one left.
const Shape kShapes[] = {
    {"cube", [] { return slicetest::Cube(); }},
    {"sphere", [] { return slicetest::Sphere(24, 12); }},
    {"cylinder", [] { return slicetest::Cylinder(20); }},
    {"flat box", [] { return slicetest::Cube(Vec3(2.0f, 0.1f, 1.0f)); }},
};

// Applies the object's scale to the mesh volume, so pieces compare in world units even when their
// meshes are in different ones.
double WorldVolume(const Ref<SceneObject>& o) {
    return slicetest::Volume(*MeshOf(o), o->transform()->lossyScale());
}

// The plain average of the vertices, not the centre of volume: crowded vertices pull it towards
// them, but in a convex mesh it stays inside. Needs at least one vertex.
Vec3 Centroid(const eng::Mesh& m) {
    glm::dvec3 sum(0.0);
    for (const Vec3& v : m.vertices())
        sum += glm::dvec3(v);
    return Vec3(sum / static_cast<double>(m.vertexCount()));
}

// Checks one piece; returns a description of the first fault, empty when it is sound.
std::string PieceFault(const eng::Mesh& m) {
    // Comes first because the cap is read from sub-mesh 1 below.
    if (m.subMeshCount() != 2) return "sub-meshes: " + std::to_string(m.subMeshCount());
    if (!slicetest::AllFinite(m.vertices())) return "non-finite vertex";
    if (!slicetest::AllFinite(m.normals())) return "non-finite normal";
    const auto& cap = m.GetTriangles(1);
    if (cap.size() < 3) return "no cap";
    // Inside a convex piece the vertex average lies behind every cap triangle.
    const Vec3 inside = Centroid(m);
    const auto& v = m.vertices();
    // Near-copies of one cut point (two triangles pass each edge) can both be hull corners; the
    // fan triangle between them has no area and no meaningful facing.
    const float size = glm::length(m.bounds().size());
    const float sliver = 1e-5f * size * size;
    for (std::size_t k = 0; k < cap.size(); k += 3) {
        const Vec3 a = v[cap[k]], b = v[cap[k + 1]], c = v[cap[k + 2]];
        const Vec3 n = glm::cross(b - a, c - a);
        // The cross product's length is twice the triangle's area: at size 2 the limit is 4e-5,
        // which skips areas below 2e-5.
        if (glm::length(n) < sliver) continue;
        if (glm::dot(n, (a + b + c) / 3.0f - inside) <= 0.0f) return "cap faces inwards";
    }
    return {};
}

// Each test makes its own, starting from the same seed, so its cuts do not depend on which tests
// ran before.
struct RandomCut {
    std::mt19937 rng{12345};
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    Vec3 Direction() {
        std::normal_distribution<float> g;
        Vec3 d(g(rng), g(rng), g(rng));
        return glm::length(d) > 1e-3f ? glm::normalize(d) : Vec3(0, 1, 0);
    }
};

TEST_F(ConvexCut, RandomPlanesGiveCappedPiecesThatAddUpToTheSource) {
    RandomCut r;
    for (const Shape& shape : kShapes) {
        for (int i = 0; i < 40; ++i) {
            const Vec3 position(r.Uniform(-5, 5), r.Uniform(-5, 5), r.Uniform(-5, 5));
            const eng::Quat rotation =
                eng::math::Euler(r.Uniform(0, 360), r.Uniform(0, 360), r.Uniform(0, 360));
            const Vec3 scale(r.Uniform(0.5f, 2), r.Uniform(0.5f, 2), r.Uniform(0.5f, 2));
            auto o = slicetest::Cuttable(shape.name, shape.make(), position, rotation, scale);
            const double before = WorldVolume(o);

            // Through a point well inside, so the plane always divides the shape.
            const Vec3 local(r.Uniform(-0.2f, 0.2f), r.Uniform(-0.02f, 0.02f),
                             r.Uniform(-0.2f, 0.2f));
            // The flat box sets the narrow y range of the point: it is 0.1 thick, so ±0.02 stays
            // within its ±0.05. The point is taken to world space because the plane is given
            // there.
            const eng::Plane plane(r.Direction(), o->transform()->TransformPoint(local));
            Ref<Transform> piece = KesmeAlgoritmalari::Kes(o, plane);
            const std::string where = std::string(shape.name) + " cut " + std::to_string(i);
            ASSERT_NE("Object", piece->gameObject()->name()) << where << ": did not divide";

            EXPECT_EQ("", PieceFault(*MeshOf(o))) << where << " (positive piece)";
            EXPECT_EQ("", PieceFault(*MeshOf(piece->gameObject()))) << where << " (negative piece)";
            const double after = WorldVolume(o) + WorldVolume(piece->gameObject());
            EXPECT_NEAR(before, after, 1e-4 * before) << where;
            // The sum alone would also hold if one piece were empty or inside out, with the other
            // making up for it.
            EXPECT_GT(WorldVolume(o), 0.0) << where;
            EXPECT_GT(WorldVolume(piece->gameObject()), 0.0) << where;
        }
    }
}

TEST_F(ConvexCut, APieceCutTenTimesStaysSound) {
    RandomCut r;
    for (const Shape& shape : kShapes) {
        auto o = slicetest::Cuttable(shape.name, shape.make(), Vec3(1, 2, 3),
                                     eng::math::Euler(30, 60, 0), Vec3(1.5f, 1, 0.8f));
        double volume = WorldVolume(o);
        for (int i = 0; i < 10; ++i) {
            // Taken afresh each round, since o shrinks with every cut; a point inside the current
            // convex piece gives a plane that divides it.
            const Vec3 centre = o->transform()->TransformPoint(Centroid(*MeshOf(o)));
            Ref<Transform> piece = KesmeAlgoritmalari::Kes(o, eng::Plane(r.Direction(), centre));
            const std::string where = std::string(shape.name) + " re-cut " + std::to_string(i);
            ASSERT_NE("Object", piece->gameObject()->name()) << where << ": did not divide";
            EXPECT_EQ("", PieceFault(*MeshOf(o))) << where << " (kept piece)";
            EXPECT_EQ("", PieceFault(*MeshOf(piece->gameObject()))) << where << " (cut piece)";
            const double kept = WorldVolume(o);
            EXPECT_NEAR(volume, kept + WorldVolume(piece->gameObject()), 1e-4 * volume) << where;
            // The next round is measured against the kept piece alone, so rounding errors do not
            // add up over the ten cuts.
            volume = kept;
        }
    }
}

}  // namespace
