#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "content/meshes/MeshShapes.hpp"
#include "platform/render/GpuMeshData.hpp"
#include "platform/render/Mesh.hpp"

namespace {

using eng::Vec3;

// The outline normals as a plain ordered map computes them: the normals of all corners at the
// same place (bit for bit, -0 = +0) summed in vertex order, then made unit.
std::vector<Vec3> ReferenceOutline(const eng::Mesh& m, const std::vector<Vec3>& normals) {
    auto key = [](Vec3 p) {
        auto b = [](float v) { return std::bit_cast<std::uint32_t>(v == 0.0f ? 0.0f : v); };
        return std::make_tuple(b(p.x), b(p.y), b(p.z));
    };
    std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, Vec3> sums;
    for (std::size_t i = 0; i < m.vertices().size(); ++i)
        sums[key(m.vertices()[i])] += normals[i];
    std::vector<Vec3> out;
    for (std::size_t i = 0; i < m.vertices().size(); ++i) {
        const Vec3 s = sums[key(m.vertices()[i])];
        const float len = glm::length(s);
        out.push_back(len > 1e-12f && std::isfinite(len) ? s / len : normals[i]);
    }
    return out;
}

std::shared_ptr<eng::Mesh> Odd() {
    // Corners at +0 and -0, a NaN corner, and no normals of its own.
    auto m = std::make_shared<eng::Mesh>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m->SetVertices({{0, 0, 0}, {-0.0f, 0, 0}, {1, 0, 0}, {0, 1, 0}, {nan, 0, 0}, {1, 1, 0}});
    m->SetTriangles({0, 2, 3, 1, 3, 5, 4, 2, 5});
    return m;
}

TEST(GpuMeshData, OutlineNormalsWeldExactlyAsAnOrderedMapWould) {
    const std::vector<std::shared_ptr<eng::Mesh>> meshes = {
        content::MeshShapes::Ellipsoid(Vec3(1.0f), Vec3(0.0f), 64, 32),  // larger first
        content::MeshShapes::Box(Vec3(1, 2, 3)),                         // corners on 3 faces
        Odd(),
        content::MeshShapes::Capsule(0.1f, 0.5f),
        content::MeshShapes::Box(Vec3(1, 2, 3)),  // the same again into a reused table
    };
    eng::GpuMeshData data;  // one for all, as the renderer keeps one
    for (const auto& m : meshes) {
        data.Build(*m);
        ASSERT_EQ(m->vertices().size(), data.vertices().size());
        std::vector<Vec3> normals;
        for (const eng::GpuVertex& v : data.vertices())
            normals.emplace_back(v.normal[0], v.normal[1], v.normal[2]);
        const std::vector<Vec3> expected = ReferenceOutline(*m, normals);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const float* o = data.vertices()[i].outlineNormal;
            EXPECT_EQ(0, std::memcmp(o, &expected[i].x, sizeof(float) * 3)) << "vertex " << i;
        }
        EXPECT_EQ(static_cast<std::size_t>(m->indexCount()), data.indices().size());
        EXPECT_EQ(static_cast<std::size_t>(m->subMeshCount()), data.subMeshes().size());
    }
    // The box's corner is shared by three faces: its outline normal leans out of all three.
    data.Build(*meshes[1]);
    const float* o = data.vertices()[0].outlineNormal;
    EXPECT_NEAR(1.0f / std::sqrt(3.0f), std::abs(o[0]), 1e-5f);
}

}  // namespace
