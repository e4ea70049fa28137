/*
 * Cuts game meshes and simple shapes with random and hand-picked planes, and fails when the
 * surface and cap of either side leave an open edge. RandomPlanes supplies the planes, and
 * BolVeKapat splits into a KesimTamponu that a test reuses for all its cuts. CheckSides reads that
 * buffer through Side and has to run before the next split, because the buffer describes the last
 * cut only. In the random tests faults are collected as text and reported together at the end, so
 * one bad cut does not hide the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ClosedMesh.hpp"
#include "SliceTestSupport.hpp"
#include "content/enemy/EnemyPrefab.hpp"
#include "enemies/Zirh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/scene/Prefab.hpp"
#include "slicing/KesimTamponu.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace {

using eng::Vec3;
using game::KesimTamponu;
using game::KesmeAlgoritmalari;

struct NamedMesh {
    std::string name;
    std::shared_ptr<eng::Mesh> mesh;
};

// Every mesh the game cuts: the enemy's body parts as its prefab builds them, boxes and panels,
// spheres and a cylinder.
std::vector<NamedMesh> GameMeshes() {
    std::vector<NamedMesh> out;
    auto enemy = eng::Instantiate(content::EnemyPrefab());
    for (const auto& filter : enemy->GetComponentsInChildren<eng::MeshFilter>(true)) {
        if (filter->gameObject()->name() == "Bicak") continue;  // the weapons are never cut
        if (filter->gameObject()->GetComponent<game::Zirh>()) continue;  // armour shatters instead
        const auto& mesh = filter->sharedMesh();
        // Compared by pointer: objects that share a mesh would only repeat the same cuts, while
        // equal shapes in separate mesh objects are both kept.
        const bool seen =
            std::any_of(out.begin(), out.end(), [&](const NamedMesh& m) { return m.mesh == mesh; });
        if (mesh && !seen) out.push_back({filter->gameObject()->name(), mesh});
    }
    out.push_back({"unit cube", slicetest::Cube()});
    out.push_back({"flat-faced box", content::MeshShapes::Box(Vec3(1.0f, 2.0f, 0.5f))});
    out.push_back({"panel", content::MeshShapes::Box(Vec3(1.5f, 1.0f, 0.05f))});
    out.push_back({"plank", slicetest::Cube(Vec3(2.0f, 0.1f, 1.0f), Vec3(0.3f, -0.2f, 0.1f))});
    out.push_back({"sphere 16x8", slicetest::Sphere(16, 8)});
    out.push_back({"sphere 40x20", slicetest::Sphere(40, 20, 1.5f)});
    out.push_back({"cylinder", slicetest::Cylinder(20)});
    return out;
}

// One side of a split as a plain triangle list: its surface and its cap.
struct Piece {
    std::vector<Vec3> vertices;
    // Both index lists refer to the one vertices list, three entries to a triangle.
    std::vector<int> surface;
    std::vector<int> cap;

    // Surface and cap are joined because the rim of the cut closes only where a surface triangle
    // meets a cap triangle; the surface alone would be open all along it.
    std::vector<int> Triangles() const {
        std::vector<int> all = surface;
        all.insert(all.end(), cap.begin(), cap.end());
        return all;
    }
    // Surface becomes sub-mesh 0 and cap sub-mesh 1, so cutting the result again also cuts through
    // earlier caps.
    std::shared_ptr<eng::Mesh> AsMesh() const {
        auto m = slicetest::MakeMesh(vertices, surface);
        m->SetSubMeshCount(2);
        m->SetTriangles(cap, 1);
        return m;
    }
};

// Copies one side out of the buffer, "sag" for positive and "sol" for negative, so the piece stays
// intact when the buffer takes another cut.
Piece Side(const KesimTamponu& t, bool positive) {
    Piece p;
    const auto& v = positive ? t.sagTarafNoktalari : t.solTarafNoktalari;
    const auto& s = positive ? t.sagTarafUcgenleri : t.solTarafUcgenleri;
    p.vertices.assign(v.begin(), v.end());
    p.surface.assign(s.begin(), s.end());
    p.cap = positive ? t.kapak.pozUcgenler : t.kapak.negUcgenler;
    return p;
}

// Welds what rounding keeps apart: a few ulps of the largest coordinate, or of the piece's size.
float WeldDistance(const std::vector<Vec3>& vertices) {
    float largest = 0.0f;
    Vec3 lo(0.0f), hi(0.0f);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 a = glm::abs(vertices[i]);
        largest = std::max({largest, a.x, a.y, a.z});
        // The first vertex replaces the zero start values; otherwise the box of a piece away from
        // the origin would stretch to reach it.
        lo = i ? glm::min(lo, vertices[i]) : vertices[i];
        hi = i ? glm::max(hi, vertices[i]) : vertices[i];
    }
    // Coordinates (0, 0, 0) and (3, 4, 0) give a largest coordinate of 4 and a diagonal of 5, so
    // the distance is 5e-5. The coordinate takes over for a small piece far from the origin, where
    // rounding follows position and not size.
    return 1e-5f * std::max(largest, glm::length(hi - lo));
}

// One generator feeds planes, scales and the choice of side, so adding or removing a draw changes
// every cut that follows it.
class RandomPlanes {
public:
    explicit RandomPlanes(unsigned seed) : rng_(seed) {}

    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // A plane through the (scaled) mesh: mostly any direction through a point of its box, and
    // the awkward ones: normals all but perpendicular to an axis, exactly along one, and planes
    // through a vertex.
    eng::Plane Through(const std::vector<Vec3>& vertices, Vec3 scale) {
        // Needs at least one vertex. The box, and so the plane, is in scaled space: the split must
        // be given the same scale.
        Vec3 lo = vertices[0] * scale, hi = lo;
        for (const Vec3& v : vertices) {
            lo = glm::min(lo, v * scale);
            hi = glm::max(hi, v * scale);
        }
        // Of ten kinds, 0 to 5 take any direction through a point of the box, 6 a nearly
        // perpendicular normal, 7 an exact axis, and 8 and 9 any direction through a vertex.
        const int kind = Below(10);
        Vec3 n;
        if (kind == 6) {
            const float a = Uniform(0.0f, 6.2831853f);
            // The exponent is drawn evenly, so each size from 1e-8 to 1e-3 gets its share; an
            // exponent of -5 gives a y part of 1e-5, with either sign.
            const float tiny = std::pow(10.0f, Uniform(-8.0f, -3.0f)) * (Below(2) ? 1.0f : -1.0f);
            n = Vec3(std::cos(a), tiny, std::sin(a));
            if (Below(3) == 0) n = Vec3(n.y, n.x, n.z);  // or tiny in x
        } else if (kind == 7) {
            n = Vec3(0.0f);
            n[Below(3)] = Below(2) ? 1.0f : -1.0f;
        } else {
            // Three independent normal draws favour no direction, whereas even draws from a cube
            // would crowd towards its corners.
            std::normal_distribution<float> g;
            n = Vec3(g(rng_), g(rng_), g(rng_));
            if (glm::length(n) < 1e-3f) n = Vec3(0, 1, 0);
        }
        n = glm::normalize(n);
        Vec3 p;
        if (kind >= 8) {
            p = vertices[static_cast<std::size_t>(Below(static_cast<int>(vertices.size())))] *
                scale;
        } else {
            // h is 0.45 of the full extent, so the point keeps to the middle 90% of the box:
            // within ±0.45 for a side from -0.5 to 0.5. It can still lie outside a round mesh, so
            // a plane may miss and callers must expect that.
            const Vec3 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.45f;
            p = c + Vec3(Uniform(-h.x, h.x), Uniform(-h.y, h.y), Uniform(-h.z, h.z));
        }
        eng::Plane plane;
        plane.normal = n;
        // Points x on the plane satisfy dot(normal, x) + distance = 0; a normal of (0, 1, 0)
        // through y = 0.5 gives a distance of -0.5.
        plane.distance = -glm::dot(n, p);
        return plane;
    }

    Vec3 Scale() {
        if (Below(2)) return Vec3(1.0f);
        return Vec3(Uniform(0.5f, 2.0f), Uniform(0.5f, 2.0f), Uniform(0.5f, 2.0f));
    }

private:
    std::mt19937 rng_;
};

std::string Describe(const std::string& mesh, int cut, const eng::Plane& p, Vec3 scale,
                     const char* side, std::size_t open) {
    std::ostringstream s;
    // Nine significant digits bring a float back exactly, so a reported plane can be copied into a
    // fixed case.
    s.precision(9);
    s << mesh << " cut " << cut << " (" << side << "): n = (" << p.normal.x << ", " << p.normal.y
      << ", " << p.normal.z << "), d = " << p.distance << ", scale (" << scale.x << ", " << scale.y
      << ", " << scale.z << "): " << open << " open edges";
    return s.str();
}

// Checks both sides of the last split; returns the faults found.
std::vector<std::string> CheckSides(const KesimTamponu& t, const std::string& mesh, int cut,
                                    const eng::Plane& plane, Vec3 scale) {
    std::vector<std::string> faults;
    for (bool positive : {false, true}) {
        const Piece p = Side(t, positive);
        // The distance is worked out for each side on its own, since one cut can leave a thin
        // sliver and a large rest.
        const std::size_t open =
            slicetest::OpenEdges(p.vertices, p.Triangles(), WeldDistance(p.vertices));
        if (open) faults.push_back(Describe(mesh, cut, plane, scale, positive ? "+" : "-", open));
    }
    return faults;
}

// Lists at most eight faults but counts them all: 30 faults print as 30 open pieces with 8 lines
// below.
void Report(const std::vector<std::string>& faults, int cuts) {
    std::ostringstream s;
    for (std::size_t i = 0; i < faults.size() && i < 8; ++i)
        s << "\n  " << faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " open pieces in " << cuts
                                << " cuts:" << s.str();
}

using ClosedPieces = slicetest::SliceTest;

TEST_F(ClosedPieces, EveryRandomCutOfEveryGameMeshClosesBothPieces) {
    KesimTamponu buffers;
    RandomPlanes random(20261224);
    std::vector<std::string> faults;
    int cuts = 0;
    for (const NamedMesh& m : GameMeshes()) {
        int divided = 0;
        // Only planes that divide the mesh count towards the 2000; the limit of 4000 tries ends
        // the loop when too many miss.
        for (int i = 0; divided < 2000 && i < 4000; ++i) {
            const Vec3 scale = random.Scale();
            const eng::Plane plane = random.Through(m.mesh->vertices(), scale);
            if (!KesmeAlgoritmalari::BolVeKapat(buffers, *m.mesh, scale, plane)) continue;
            ++divided;
            for (std::string& f : CheckSides(buffers, m.name, i, plane, scale))
                faults.push_back(std::move(f));
        }
        // Without this a mesh that nearly all planes miss would pass almost unchecked.
        EXPECT_GE(divided, 2000) << m.name << ": too few planes divided it";
        cuts += divided;
    }
    Report(faults, cuts);
}

TEST_F(ClosedPieces, CutsThatOnceLeftHolesCloseAndCoverTheWholeSection) {
    struct Case {
        const char* what;
        std::shared_ptr<eng::Mesh> mesh;
        Vec3 normal;
        float distance;
        double section;  // area of the cut face, 0 when not checked
    };
    // The cube's areas can be checked by hand: a whole face is 1 × 1, and the plane x + y = 0 cuts
    // a rectangle of 1 × √2 = 1.41421.
    const Case cases[] = {
        {"unit cube", slicetest::Cube(), glm::normalize(Vec3(-3, 1, 2)), -0.4f, 0.6259},
        {"sphere, y share 1e-5", slicetest::Sphere(16, 8), glm::normalize(Vec3(1, 1e-5f, 0.2f)),
         0.1f, 0.0},
        {"sphere, y share 1e-7", slicetest::Sphere(16, 8), glm::normalize(Vec3(0.3f, 1e-7f, 1)),
         -0.05f, 0.0},
        {"box along one of its faces", slicetest::Cube(), Vec3(0, 1, 0), 0.5f, 1.0},
        {"box through two opposite edges", slicetest::Cube(), glm::normalize(Vec3(1, 1, 0)), 0.0f,
         1.41421},
    };
    KesimTamponu buffers;
    for (const Case& c : cases) {
        eng::Plane plane;
        plane.normal = c.normal;
        plane.distance = c.distance;
        ASSERT_TRUE(KesmeAlgoritmalari::BolVeKapat(buffers, *c.mesh, Vec3(1.0f), plane)) << c.what;
        const auto faults = CheckSides(buffers, c.what, 0, plane, Vec3(1.0f));
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(faults.empty()) << faults.front();
        if (c.section == 0.0) continue;
        for (bool positive : {false, true}) {
            const Piece p = Side(buffers, positive);
            double area = 0.0;
            for (std::size_t k = 0; k < p.cap.size(); k += 3) {
                const Vec3 a = p.vertices[p.cap[k]], b = p.vertices[p.cap[k + 1]],
                           q = p.vertices[p.cap[k + 2]];
                // The area is signed: each cap must face out of its piece, against the normal on
                // the positive side and along it on the negative. A triangle (0,0,0), (1,0,0),
                // (0,1,0) with normal (0,0,1) adds 0.5 on the negative side; with two corners
                // swapped it takes 0.5 away, so wrong winding shows as missing area.
                area += 0.5 * glm::dot(glm::cross(b - a, q - a), positive ? -c.normal : c.normal);
            }
            EXPECT_NEAR(c.section, area, 1e-3) << c.what << (positive ? " (+)" : " (-)");
        }
    }
}

// Each mesh gets 20 chains that start from the whole mesh, and each chain makes up to 20 cuts,
// every one on a piece left by the cut before.
TEST_F(ClosedPieces, PiecesCutAgainTwentyTimesStayClosed) {
    KesimTamponu buffers;
    RandomPlanes random(4242);
    std::vector<std::string> faults;
    int cuts = 0;
    for (const NamedMesh& m : GameMeshes()) {
        for (int chain = 0; chain < 20; ++chain) {
            std::shared_ptr<eng::Mesh> piece = m.mesh;
            for (int cut = 0; cut < 20; ++cut) {
                bool divided = false;
                // Declared outside the attempts because the fault text needs the plane that
                // finally divided the piece.
                eng::Plane plane;
                for (int attempt = 0; attempt < 20 && !divided; ++attempt) {
                    plane = random.Through(piece->vertices(), Vec3(1.0f));
                    divided = KesmeAlgoritmalari::BolVeKapat(buffers, *piece, Vec3(1.0f), plane);
                }
                if (!divided) break;  // worn down to a sliver no plane divides
                ++cuts;
                const std::string where = m.name + " chain " + std::to_string(chain);
                for (std::string& f : CheckSides(buffers, where, cut, plane, Vec3(1.0f)))
                    faults.push_back(std::move(f));
                // Picks either side at random as the next piece. It must follow CheckSides and
                // precede the next split, which refills the buffer.
                piece = Side(buffers, random.Below(2) == 1).AsMesh();
            }
        }
    }
    Report(faults, cuts);
}

}  // namespace
