#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "SliceTestSupport.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "enemies/Zirh.hpp"
#include "platform/math/MathUtil.hpp"
#include "platform/render/MeshWeld.hpp"
#include "platform/scene/Prefab.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Vec3;
using game::KesmeAlgoritmalari;
using slicetest::MeshOf;

using PieceData = slicetest::SliceTest;

struct Shape {
    const char* name;
    std::function<std::shared_ptr<eng::Mesh>()> make;
    // Largest angle between carried and recomputed normals, radians: nothing on flat faces; on
    // curved ones, up to the angle between neighbouring facets, where a recomputed normal at a
    // cut point takes only its own facet's.
    float normalAngle;
};

const Shape kShapes[] = {
    {"flat-faced box", [] { return content::MeshShapes::Box(Vec3(1.0f, 0.6f, 0.4f)); }, 1e-3f},
    {"sphere", [] { return slicetest::Sphere(24, 12); }, 0.45f},
    {"capsule", [] { return content::MeshShapes::Capsule(0.2f, 1.0f); }, 1.2f},  // coarse poles
};

float Support(const std::vector<Vec3>& points, Vec3 d) {
    float best = -1e30f;
    for (const Vec3& p : points)
        best = std::max(best, glm::dot(p, d));
    return best;
}

// Checks a piece's hull points and normals against what its own vertices would give.
void CheckPiece(const eng::Mesh& m, bool evenScale, const std::string& where, std::mt19937& rng,
                float& worstNormal) {
    const std::vector<Vec3>& hull = m.hullPoints();
    const float size = glm::length(m.bounds().size());
    // In the hull directions the points reach exactly as far as the piece's own vertices (a
    // piece's extreme that is not one of the source's lies on the cut); between them, as far as
    // sampling in those directions ever does.
    for (const Vec3& d : eng::Mesh::HullDirections()) {
        if (!evenScale) break;  // the directions of an unevenly scaled source are stretched
        EXPECT_NEAR(Support(m.vertices(), d), Support(hull, d), 1e-5f * size) << where;
    }
    std::normal_distribution<float> g;
    for (int i = 0; i < 100; ++i) {
        const Vec3 d = glm::normalize(Vec3(g(rng), g(rng), g(rng)));
        const float all = Support(m.vertices(), d);
        EXPECT_LE(Support(hull, d), all + 1e-5f * size) << where << ": not a point of the piece";
        EXPECT_GE(Support(hull, d), all - 0.1f * size) << where;
    }
    EXPECT_LE(hull.size(), 48u) << where;

    eng::Mesh recomputed = m;
    recomputed.RecalculateNormals();
    ASSERT_EQ(m.normals().size(), recomputed.normals().size()) << where;
    for (std::size_t i = 0; i < m.normals().size(); ++i) {
        const float c = glm::clamp(glm::dot(m.normals()[i], recomputed.normals()[i]), -1.0f, 1.0f);
        worstNormal = std::max(worstNormal, std::acos(c));
        EXPECT_NEAR(1.0f, glm::length(m.normals()[i]), 1e-5f) << where;
    }
}

TEST_F(PieceData, HullPointsAndCarriedNormalsMatchWhatThePiecesOwnVerticesGive) {
    std::mt19937 rng(99);
    auto u = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    for (const Shape& shape : kShapes) {
        float worstNormal = 0.0f;
        for (int i = 0; i < 40; ++i) {
            const Vec3 scale = i % 2 ? Vec3(1.0f) : Vec3(u(0.5f, 2), u(0.5f, 2), u(0.5f, 2));
            auto o = slicetest::Cuttable(shape.name, shape.make(), Vec3(u(-3, 3), 1, u(-3, 3)),
                                         eng::math::Euler(u(0, 360), u(0, 360), u(0, 360)), scale);
            eng::Ref<eng::SceneObject> current = o;
            // A cut, and a re-cut of one piece: the second starts from the first's hull points.
            for (int cut = 0; cut < 2; ++cut) {
                const Vec3 n = glm::normalize(Vec3(u(-1, 1), u(-1, 1), u(-1, 1)));
                const Vec3 through = current->transform()->TransformPoint(
                    MeshOf(current)->bounds().center +
                    Vec3(u(-0.1f, 0.1f), u(-0.1f, 0.1f), u(-0.1f, 0.1f)));
                auto piece = KesmeAlgoritmalari::Kes(current, eng::Plane(n, through));
                ASSERT_NE("Object", piece->gameObject()->name()) << shape.name;
                const std::string where = std::string(shape.name) + " cut " + std::to_string(i);
                // The kept piece is in the source's units, the cut one in scaled units: an
                // uneven scale stretches the directions its hull points were picked in.
                const bool even = scale == Vec3(1.0f);
                CheckPiece(*MeshOf(current), even || cut == 0, where + " (+)", rng, worstNormal);
                CheckPiece(*MeshOf(piece->gameObject()), even, where + " (-)", rng, worstNormal);
                current = piece->gameObject();
            }
        }
        EXPECT_LE(worstNormal, shape.normalAngle) << shape.name;
    }
}

// What the cut hands a piece instead of passes over it (the weld of corners at one place, the
// box, unit normals) must be what those passes give: the weld exactly as hashing the piece's
// positions finds it, the box exactly the one around its vertices. Planes through vertices and
// along faces put cut points on corners; re-cuts start from what the first cut handed over.
TEST_F(PieceData, TheWeldBoxAndNormalsACutHandsOverAreWhatThePiecesVerticesGive) {
    std::vector<std::pair<std::string, std::shared_ptr<eng::Mesh>>> meshes;
    auto enemy = eng::Instantiate(content::EnemyPrefab());
    for (const auto& filter : enemy->GetComponentsInChildren<eng::MeshFilter>(true)) {
        if (filter->gameObject()->name() == "Bicak") continue;
        if (filter->gameObject()->GetComponent<game::Zirh>()) continue;
        const auto& mesh = filter->sharedMesh();
        const bool seen = std::any_of(meshes.begin(), meshes.end(),
                                      [&](const auto& m) { return m.second == mesh; });
        if (mesh && !seen) meshes.emplace_back(filter->gameObject()->name(), mesh);
    }
    eng::Destroy(enemy);
    meshes.emplace_back("unit cube", slicetest::Cube());
    meshes.emplace_back("flat-faced box", content::MeshShapes::Box(Vec3(1.0f, 2.0f, 0.5f)));
    meshes.emplace_back("sphere", slicetest::Sphere(24, 12));
    meshes.emplace_back("cylinder", slicetest::Cylinder(20));
    meshes.emplace_back("capsule", content::MeshShapes::Capsule(0.2f, 1.0f));

    std::mt19937 rng(5);
    auto u = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto check = [](const eng::Mesh& m, const std::string& where) {
        const eng::MeshWeld hashed = eng::MeshWeld::Of(m.vertices());
        EXPECT_EQ(hashed.roots, m.weld().roots) << where;
        EXPECT_EQ(hashed.shared, m.weld().shared) << where;
        eng::Mesh scanned;
        scanned.SetVertices(m.vertices());
        EXPECT_EQ(scanned.bounds().center, m.bounds().center) << where;
        EXPECT_EQ(scanned.bounds().extents, m.bounds().extents) << where;
        EXPECT_TRUE(m.unitNormals()) << where;
        for (const Vec3& n : m.normals())
            ASSERT_NEAR(1.0f, glm::length(n), 1e-5f) << where;
    };
    for (const auto& [name, mesh] : meshes) {
        for (int i = 0; i < 30; ++i) {
            const Vec3 scale = i % 3 == 0   ? Vec3(1.0f)
                               : i % 3 == 1 ? Vec3(u(0.3f, 3.0f))
                                            : Vec3(u(0.3f, 3.0f), u(0.3f, 3.0f), u(0.3f, 3.0f));
            auto o = slicetest::Cuttable(name, mesh, Vec3(u(-2, 2), 1, u(-2, 2)),
                                         eng::math::Euler(u(0, 360), u(0, 360), u(0, 360)), scale);
            eng::Ref<eng::SceneObject> current = o;
            for (int cut = 0; cut < 3; ++cut) {
                const eng::Mesh& source = *MeshOf(current);
                Vec3 n = glm::normalize(Vec3(u(-1, 1), u(-1, 1), u(-1, 1)));
                Vec3 local = source.bounds().center;
                if (i % 4 == 1) {
                    // Through a corner.
                    local = source.vertices()[rng() % source.vertices().size()];
                } else if (i % 4 == 2) {
                    // Along the object's own axes through a corner: whole faces on the plane.
                    local = source.vertices()[rng() % source.vertices().size()];
                    n = current->transform()->rotation() * Vec3(0.0f, 1.0f, 0.0f);
                }
                const Vec3 through = current->transform()->TransformPoint(local);
                auto piece = KesmeAlgoritmalari::Kes(current, eng::Plane(n, through));
                if (piece->gameObject()->name() == "Object") break;  // the plane missed
                const std::string where =
                    name + " cut " + std::to_string(i) + "." + std::to_string(cut);
                check(*MeshOf(current), where + " (+)");
                check(*MeshOf(piece->gameObject()), where + " (-)");
                current = i % 2 ? piece->gameObject() : current;
            }
        }
    }
}

}  // namespace
