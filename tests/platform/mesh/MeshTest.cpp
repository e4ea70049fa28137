/*
 * Checks that a mesh keeps its triangle indices and per-vertex attributes in step with its
 * vertices, and that the normals and bounds computed from them stay finite. Vertices go in first,
 * because indices and attributes are checked against their count. A rejected call throws and
 * leaves the mesh as it was, including its version number, which otherwise grows with changes.
 * Awkward coordinates, such as huge, tiny and non-finite ones, get tests of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/render/Mesh.hpp"

namespace {

using eng::Mesh;
using eng::Vec3;

TEST(Mesh, KeepsEveryIndexValid) {
    Mesh m;
    // A new mesh already has one sub-mesh, so index 0 can be filled without calling
    // SetSubMeshCount.
    EXPECT_EQ(1, m.subMeshCount());
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    m.SetTriangles({0, 1, 2}, 0);
    EXPECT_THROW(m.SetTriangles({0, 1}, 0), std::invalid_argument);      // not whole triangles
    EXPECT_THROW(m.SetTriangles({0, 1, 4}, 0), std::invalid_argument);   // past the vertices
    EXPECT_THROW(m.SetTriangles({0, -1, 2}, 0), std::invalid_argument);  // negative
    EXPECT_THROW(m.SetTriangles({0, 1, 2}, 1), std::out_of_range);       // no such sub-mesh
    EXPECT_THROW(m.GetTriangles(-1), std::out_of_range);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), m.GetTriangles(0));  // failed calls changed nothing

    m.SetSubMeshCount(2);
    m.SetTriangles({1, 3, 2}, 1);
    // The joined list holds the sub-meshes in order, which also shows that raising the count kept
    // sub-mesh 0.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 1, 3, 2}), m.triangles());
    EXPECT_EQ(6, m.indexCount());
    // Dropping vertex 3 would strand sub-mesh 1.
    EXPECT_THROW(m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), std::invalid_argument);
    // The refused call must not have shortened the vertex list.
    EXPECT_EQ(4, m.vertexCount());
    // The order matters: sub-mesh 1 uses vertex 3, while the indices left in sub-mesh 0 go no
    // higher than 2 and fit three vertices.
    m.SetSubMeshCount(1);
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});  // fine once that sub-mesh is gone
    EXPECT_EQ(3, m.vertexCount());
}

TEST(Mesh, AttributesMatchTheVertexCount) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m.SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    m.SetUV({{0, 0}, {1, 0}, {0, 1}});
    // One normal for three vertices would leave the others without one, so the count must match
    // exactly.
    EXPECT_THROW(m.SetNormals({{0, 0, 1}}), std::invalid_argument);
    EXPECT_THROW(m.SetUV({{0, 0}}), std::invalid_argument);
    m.SetVertices({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});  // same count: attributes stay
    EXPECT_EQ(3u, m.colors().size());
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 2, 2}});  // new count: they go
    EXPECT_TRUE(m.colors().empty());
    EXPECT_TRUE(m.uv().empty());
}

TEST(Mesh, VersionGrowsOnEveryChange) {
    Mesh m;
    // Only growth is checked, not its size, so a setter may raise the version by more than one.
    auto v = m.version();
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_GT(m.version(), v);
    v = m.version();
    m.SetTriangles({0, 1, 2});
    EXPECT_GT(m.version(), v);
    v = m.version();
    m.RecalculateNormals();
    EXPECT_GT(m.version(), v);
    v = m.version();
    EXPECT_THROW(m.SetTriangles({0, 0, 9}), std::invalid_argument);
    // A refused change must not look like a new version to code that compares the numbers.
    EXPECT_EQ(v, m.version());
}

TEST(Mesh, NormalsAreAreaWeightedPerVertex) {
    // Vertex 0 is shared by a large triangle facing +z and a small one facing +x.
    Mesh m;
    // The edges of the first triangle give the cross product (0, 0, 16) and those of the second
    // (1, 0, 0), twice their areas. Adding them without normalising first is what weights by area.
    m.SetVertices({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, -1}, {0, 1, 0}, {5, 5, 5}});
    m.SetTriangles({0, 1, 2, 0, 3, 4});
    m.RecalculateNormals();
    const auto& n = m.normals();
    ASSERT_EQ(6u, n.size());
    // Areas 8 and 0.5: the sum (0.5, 0, 8) normalised.
    const Vec3 expected = glm::normalize(Vec3(0.5f, 0, 8));
    EXPECT_NEAR(expected.x, n[0].x, 1e-6f);
    EXPECT_NEAR(expected.z, n[0].z, 1e-6f);
    // Vertex 1 belongs to the large triangle alone and vertex 3 to the small one, so each takes
    // that face's normal.
    EXPECT_NEAR(1.0f, n[1].z, 1e-6f);
    EXPECT_NEAR(1.0f, n[3].x, 1e-6f);
    // With no face to sum, the normal falls back to +y so that it is still unit length.
    EXPECT_EQ(Vec3(0, 1, 0), n[5]);  // used by nothing
}

TEST(Mesh, NormalsAndBoundsStayFiniteForExtremeCoordinates) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::vector<Vec3> vertices;
    };
    // Squaring 3e38 overflows to infinity and squaring 1e-30 underflows to zero, so plain cross
    // products fail at both ends. The third set puts an infinite corner into the second triangle.
    const Case cases[] = {
        {"huge", {{0, 0, 0}, {3e38f, 0, 0}, {0, 3e38f, 0}, {-3e38f, -3e38f, 0}}},
        {"tiny", {{0, 0, 0}, {1e-30f, 0, 0}, {0, 1e-30f, 0}, {1e-30f, 1e-30f, 0}}},
        {"non-finite corner", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {inf, 0, 0}}},
    };
    for (const Case& c : cases) {
        Mesh m;
        m.SetVertices(c.vertices);
        m.SetTriangles({0, 1, 2, 0, 2, 3});
        m.RecalculateNormals();
        for (const Vec3& n : m.normals()) {
            EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z)) << c.what;
            // Unit length is required even at the infinite corner, so a triangle without a usable
            // normal must not leave NaN or zero behind.
            EXPECT_NEAR(1.0f, glm::length(n), 1e-5f) << c.what;
        }
        // The huge case spans 6e38 in x, more than a float holds, so the extents cannot come from
        // halving max - min afterwards.
        const eng::Bounds b = m.bounds();
        EXPECT_TRUE(std::isfinite(b.center.x) && std::isfinite(b.extents.x)) << c.what;
    }
    // Huge and tiny keep their direction; the flat ones all face +z.
    Mesh tiny;
    tiny.SetVertices(cases[1].vertices);
    tiny.SetTriangles({0, 1, 2});
    tiny.RecalculateNormals();
    // Facing +z shows that the direction was really computed, since the fallback for unusable
    // input is +y.
    EXPECT_NEAR(1.0f, tiny.normals()[0].z, 1e-6f);
}

TEST(Mesh, BoundsCoverTheFiniteVertices) {
    Mesh m;
    // One NaN coordinate rules out the whole vertex, so its finite y of 100 must not stretch the
    // box; the top stays at 2.
    m.SetVertices({{-1, 2, 0}, {3, -4, 1}, {std::nanf(""), 100, 0}});
    const eng::Bounds b = m.bounds();
    EXPECT_EQ(Vec3(-1, -4, 0), b.min());
    EXPECT_EQ(Vec3(3, 2, 1), b.max());
    EXPECT_TRUE(b.Contains({0, 0, 0.5f}));
    EXPECT_FALSE(b.Contains({0, 3, 0}));
    // Clearing leaves bounds of zero size and the single sub-mesh a new mesh starts with.
    m.Clear();
    EXPECT_EQ(Vec3(0.0f), m.bounds().size());
    EXPECT_EQ(1, m.subMeshCount());
}

}  // namespace
