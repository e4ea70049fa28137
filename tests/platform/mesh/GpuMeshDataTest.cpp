#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "content/meshes/MeshShapes.hpp"
#include "platform/render/GpuMeshData.hpp"
#include "platform/render/Mesh.hpp"

namespace {

using eng::Vec3;

// The outline normals as a plain ordered map computes them: the normals of all corners at the
// same place (bit for bit, -0 = +0) summed in vertex order, then made unit; a corner alone at its
// place keeps its normal.
std::vector<Vec3> ReferenceOutline(const eng::Mesh& m, const std::vector<Vec3>& normals) {
    auto key = [](Vec3 p) {
        auto b = [](float v) { return std::bit_cast<std::uint32_t>(v == 0.0f ? 0.0f : v); };
        return std::make_tuple(b(p.x), b(p.y), b(p.z));
    };
    std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, std::pair<Vec3, int>> sums;
    for (std::size_t i = 0; i < m.vertices().size(); ++i) {
        auto& [sum, count] = sums[key(m.vertices()[i])];
        sum += normals[i];
        ++count;
    }
    std::vector<Vec3> out;
    for (std::size_t i = 0; i < m.vertices().size(); ++i) {
        const auto& [s, count] = sums[key(m.vertices()[i])];
        const float len = glm::length(s);
        out.push_back(count > 1 && len > 1e-12f && std::isfinite(len) ? s / len : normals[i]);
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

std::shared_ptr<eng::Mesh> Opposed() {
    // Two corners at one place whose normals cancel: the sum is too short to make unit, so each
    // keeps its own; a third at another place shares with a fourth whose sum does not cancel.
    auto m = std::make_shared<eng::Mesh>();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m->SetNormals({{0, 0, 1}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}, {1, 0, 0}});
    m->SetTriangles({0, 1, 3, 2, 3, 4});
    return m;
}

std::vector<Vec3> Copy(std::span<const Vec3> s) {
    return {s.begin(), s.end()};
}

TEST(GpuMeshData, OutlineNormalsWeldExactlyAsAnOrderedMapWould) {
    auto scaledNormals = content::MeshShapes::Capsule(0.1f, 0.5f);
    std::vector<Vec3> longer = scaledNormals->normals();
    for (Vec3& n : longer)
        n *= 3.0f;
    scaledNormals->SetNormals(longer);  // not unit: made unit on the way
    const std::vector<std::shared_ptr<eng::Mesh>> meshes = {
        content::MeshShapes::Ellipsoid(Vec3(1.0f), Vec3(0.0f), 64, 32),  // larger first
        content::MeshShapes::Box(Vec3(1, 2, 3)),                         // corners on 3 faces
        Odd(),
        scaledNormals,
        Opposed(),
        content::MeshShapes::Box(Vec3(1, 2, 3)),  // the same again into reused lists
    };
    eng::GpuMeshData data;  // one for all, as the renderer keeps one
    for (const auto& m : meshes) {
        data.Build(*m);
        const std::size_t n = m->vertices().size();
        ASSERT_EQ(n, data.vertexCount());
        ASSERT_EQ(n, data.normals().size());
        ASSERT_EQ(n, data.outlineNormals().size());
        ASSERT_EQ(n, data.colors().size());
        const std::vector<Vec3> normals = Copy(data.normals());
        for (const Vec3& v : normals)
            EXPECT_NEAR(1.0f, glm::length(v), 1e-5f);
        const std::vector<Vec3> expected = ReferenceOutline(*m, normals);
        const std::vector<Vec3> outline = Copy(data.outlineNormals());
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(0, std::memcmp(&outline[i], &expected[i], sizeof(Vec3))) << "vertex " << i;
            const Vec3 p = m->vertices()[i];
            const bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
            EXPECT_EQ(finite ? p : Vec3(0.0f), data.positions()[i]) << "vertex " << i;
            EXPECT_EQ(255, data.colors()[i][0]);  // white: none of them has colours
        }
        std::size_t at = 0;
        ASSERT_EQ(static_cast<std::size_t>(m->subMeshCount()), data.subMeshes().size());
        for (int s = 0; s < m->subMeshCount(); ++s) {
            EXPECT_EQ(at, data.subMeshes()[static_cast<std::size_t>(s)].first);
            at += m->GetTriangles(s).size();
        }
        EXPECT_EQ(at, data.indexCount());
    }
    // The box's corner is shared by three faces: its outline normal leans out of all three.
    data.Build(*meshes[1]);
    EXPECT_NEAR(1.0f / std::sqrt(3.0f), std::abs(data.outlineNormals()[0].x), 1e-5f);
    // The capsule's normals were three long: unit after the build.
    data.Build(*meshes[3]);
    EXPECT_NEAR(1.0f, glm::length(data.normals()[5]), 1e-6f);
}

}  // namespace
