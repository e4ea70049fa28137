#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "ReferenceSplit.hpp"
#include "SliceTestSupport.hpp"
#include "content/meshes/MeshShapes.hpp"
#include "slicing/KesimTamponu.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Vec3;
using game::KesimTamponu;
using game::KesmeAlgoritmalari;

// The same triangles in another order (each keeps its own corner order).
std::shared_ptr<eng::Mesh> Shuffled(const eng::Mesh& mesh, unsigned seed) {
    auto out = std::make_shared<eng::Mesh>(mesh);
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const std::vector<int>& tris = mesh.GetTriangles(sub);
        std::vector<int> order(tris.size() / 3);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), std::mt19937(seed + static_cast<unsigned>(sub)));
        std::vector<int> shuffled;
        for (int t : order)
            shuffled.insert(shuffled.end(), tris.begin() + 3 * t, tris.begin() + 3 * t + 3);
        out->SetTriangles(std::move(shuffled), sub);
    }
    return out;
}

// A sphere whose triangles are split over two sub-meshes of odd lengths, with unused vertices,
// one vertex that turns infinite when scaled, and flat triangles that repeat a corner.
std::shared_ptr<eng::Mesh> TwoPartsWithLooseAndHugeVertices() {
    auto sphere = slicetest::Sphere(24, 12);
    std::vector<Vec3> v = sphere->vertices();
    v.push_back(Vec3(5.0f));  // used by nothing
    const int huge = static_cast<int>(v.size());
    v.push_back(Vec3(0.0f, 3e38f, 0.0f));  // not finite once scaled by 2 in y
    const std::vector<int>& all = sphere->GetTriangles(0);
    const std::size_t half = all.size() / 2 / 3 * 3 + 3;
    std::vector<int> first(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(half));
    std::vector<int> second(all.begin() + static_cast<std::ptrdiff_t>(half), all.end());
    second.insert(second.end(), {0, 1, huge, huge, 2, 3});
    // Triangles that repeat a corner, first in the mesh and on vertices of their own: a vertex's
    // first use is its first corner in the triangle.
    std::vector<int> flat;
    for (int i = 30; i < 300; i += 7) {
        const int a = static_cast<int>(v.size());
        v.insert(v.end(), {v[i], v[i + 1], v[i + 2], v[i + 3]});
        flat.insert(flat.end(), {a, a + 1, a, a + 2, a + 3, a + 2});
    }
    first.insert(first.begin(), flat.begin(), flat.end());
    auto m = std::make_shared<eng::Mesh>();
    m->SetVertices(std::move(v));
    m->SetSubMeshCount(2);
    m->SetTriangles(std::move(first), 0);
    m->SetTriangles(std::move(second), 1);
    return m;
}

template <class A, class B>
bool SameList(const A& a, const B& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool SameBits(const std::vector<Vec3>& a, const game::KesimTamponu::NoktaListesi& b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3)) == 0;  // -0 and NaN too
}

// Both splits of one cut agree in everything a caller sees.
std::string Differences(const KesimTamponu& t, const slicetest::ReferenceSplitResult& r) {
    std::string out;
    auto check = [&](bool same, const char* what) {
        if (!same) out += std::string(" ") + what;
    };
    check(SameBits(r.negVertices, t.solTarafNoktalari), "negative vertices");
    check(SameBits(r.posVertices, t.sagTarafNoktalari), "positive vertices");
    check(SameList(r.negTriangles, t.solTarafUcgenleri), "negative triangles");
    check(SameList(r.posTriangles, t.sagTarafUcgenleri), "positive triangles");
    check(SameList(r.negCap, t.kapak.negUcgenler), "negative cap");
    check(SameList(r.posCap, t.kapak.pozUcgenler), "positive cap");
    check(r.negSurfaceVertices == t.solYuzeyNoktaSayisi, "negative surface count");
    check(r.posSurfaceVertices == t.sagYuzeyNoktaSayisi, "positive surface count");
    bool samePoints = r.cutPoints.size() == t.kesimNoktalari.size();
    for (std::size_t i = 0; samePoints && i < r.cutPoints.size(); ++i) {
        const auto &a = r.cutPoints[i], &b = t.kesimNoktalari[i];
        samePoints = a.ap1 == b.ap1 && a.ap2 == b.ap2 && a.yalniz == b.yalniz &&
                     a.kalabalik1 == b.kalabalik1 && a.kalabalik2 == b.kalabalik2 &&
                     a.tenha1 == b.tenha1 && a.tenha2 == b.tenha2 && a.ciftPozitif == b.ciftPozitif;
    }
    check(samePoints, "cut point records");
    return out;
}

using Numbering = slicetest::SliceTest;

// The split numbers each side's vertices in the order of their first use (whole triangles in
// mesh order, then the crossing ones), whatever order the triangles come in: it must give the
// very lists the one-pass placement gave, on ordered and shuffled meshes, several sub-meshes,
// loose and non-finite vertices, odd scales and planes through vertices.
TEST_F(Numbering, MatchesTheOnePassPlacementExactly) {
    struct Case {
        std::string name;
        std::shared_ptr<eng::Mesh> mesh;
    };
    auto sphere = slicetest::Sphere(60, 30);
    auto parts = TwoPartsWithLooseAndHugeVertices();
    const std::vector<Case> cases{
        {"sphere", sphere},
        {"shuffled sphere", Shuffled(*sphere, 7)},
        {"cylinder", slicetest::Cylinder(24)},
        {"shuffled cylinder", Shuffled(*slicetest::Cylinder(24), 3)},
        {"box", content::MeshShapes::Box(Vec3(1.0f, 2.0f, 0.5f))},
        {"two sub-meshes", parts},
        {"two shuffled sub-meshes", Shuffled(*parts, 11)},
    };
    KesimTamponu buffers;
    game::KapakTamponu referenceCap;
    slicetest::ReferenceSplitResult expected;
    std::mt19937 rng(2026);
    std::normal_distribution<float> g;
    int compared = 0;
    for (const Case& c : cases) {
        const std::vector<Vec3>& v = c.mesh->vertices();
        for (int i = 0; i < 60; ++i) {
            const Vec3 scale = i % 3 == 0 ? Vec3(1.0f) : Vec3(1.0f, 2.0f, 0.7f);
            eng::Plane plane;
            plane.normal =
                i % 5 == 4 ? Vec3(0, 1, 0) : glm::normalize(Vec3(g(rng), g(rng), g(rng)));
            // Mostly through a vertex (corners on the plane), else through a point near the centre.
            const Vec3 at =
                i % 2 ? v[rng() % v.size()] * scale : Vec3(g(rng), g(rng), g(rng)) * 0.1f;
            plane.distance = -glm::dot(plane.normal, at);
            const bool expectedDivided =
                slicetest::ReferenceSplit(*c.mesh, scale, plane, referenceCap, expected);
            const bool divided = KesmeAlgoritmalari::BolVeKapat(buffers, *c.mesh, scale, plane);
            ASSERT_EQ(expectedDivided, divided) << c.name << " cut " << i;
            if (!divided) continue;
            ++compared;
            const std::string diff = Differences(buffers, expected);
            EXPECT_TRUE(diff.empty()) << c.name << " cut " << i << " differs in:" << diff;
        }
    }
    EXPECT_GT(compared, 300);
}

// A cut's cap is the same whatever the buffer cut before: its tables keep the size of the
// largest section seen, and the cap's walk must not start where that size puts it.
TEST_F(Numbering, ACapDoesNotDependOnTheCutsBefore) {
    auto small = slicetest::Cylinder(24);
    auto big = slicetest::Sphere(400, 200);
    eng::Plane plane;
    plane.normal = glm::normalize(Vec3(0.3f, 1.0f, -0.2f));
    plane.distance = -0.05f;
    KesimTamponu fresh;
    ASSERT_TRUE(KesmeAlgoritmalari::BolVeKapat(fresh, *small, Vec3(1.0f), plane));
    KesimTamponu used;
    eng::Plane across;
    across.normal = Vec3(0, 1, 0);
    ASSERT_TRUE(KesmeAlgoritmalari::BolVeKapat(used, *big, Vec3(1.0f), across));
    ASSERT_TRUE(KesmeAlgoritmalari::BolVeKapat(used, *small, Vec3(1.0f), plane));
    EXPECT_TRUE(
        SameBits(std::vector<Vec3>(fresh.solTarafNoktalari.begin(), fresh.solTarafNoktalari.end()),
                 used.solTarafNoktalari));
    EXPECT_TRUE(SameList(fresh.kapak.negUcgenler, used.kapak.negUcgenler));
    EXPECT_TRUE(SameList(fresh.kapak.pozUcgenler, used.kapak.pozUcgenler));
}

// The split keeps what it learns of a mesh's triangles with the mesh. Changed after a cut (its
// triangles reordered, then vertices and triangles added), the mesh is split as it now is, and a
// copy taken before the change still splits as the original did.
TEST_F(Numbering, FollowsAMeshChangedAfterACut) {
    auto mesh = slicetest::Sphere(24, 12);
    KesimTamponu buffers;
    game::KapakTamponu referenceCap;
    slicetest::ReferenceSplitResult expected;
    std::mt19937 rng(18);
    std::normal_distribution<float> g;
    auto splitsAsTheReference = [&](const eng::Mesh& m, const char* stage) {
        for (int i = 0; i < 8; ++i) {
            eng::Plane plane;
            plane.normal = glm::normalize(Vec3(g(rng), g(rng), g(rng)));
            plane.distance = 0.1f * g(rng);
            const bool expectedDivided =
                slicetest::ReferenceSplit(m, Vec3(1.0f), plane, referenceCap, expected);
            ASSERT_EQ(expectedDivided,
                      KesmeAlgoritmalari::BolVeKapat(buffers, m, Vec3(1.0f), plane))
                << stage << " cut " << i;
            if (!expectedDivided) continue;
            const std::string diff = Differences(buffers, expected);
            EXPECT_TRUE(diff.empty()) << stage << " cut " << i << " differs in:" << diff;
        }
    };
    splitsAsTheReference(*mesh, "first cuts");
    const eng::Mesh copy = *mesh;

    // Same vertex and index counts, another order.
    mesh->SetTriangles(Shuffled(*mesh, 5)->GetTriangles(0), 0);
    splitsAsTheReference(*mesh, "triangles reordered");
    splitsAsTheReference(copy, "copy taken before");

    // A second, smaller shell inside the first, listed before it.
    std::vector<Vec3> v = mesh->vertices();
    const int base = static_cast<int>(v.size());
    auto inner = slicetest::Sphere(8, 5);
    for (const Vec3& p : inner->vertices())
        v.push_back(p * 0.5f);
    std::vector<int> tris;
    for (int i : inner->GetTriangles(0))
        tris.push_back(base + i);
    const std::vector<int>& outer = mesh->GetTriangles(0);
    tris.insert(tris.end(), outer.begin(), outer.end());
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(tris), 0);
    splitsAsTheReference(*mesh, "vertices and triangles added");
}

}  // namespace
