/*
 * Generates boxes and round shells as vertex and triangle lists, and joins finished meshes into
 * one. Capsule, Ellipsoid and Revolve differ only in the rings they hand to Lathe, which places
 * the vertices and stitches them together; Box lays out its own faces. Triangles wind
 * counter-clockwise seen from outside, and a change to a vertex order or an axis turn has to keep
 * that. Merge shifts the indices of each part so that they still point at its own vertices.
 */
#include "content/meshes/MeshShapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

using eng::Vec3;

// Lat-long shell around the y axis: a top pole, rings from top to bottom, a bottom pole. Each
// ring is (y, radius-in-x, radius-in-z).
std::shared_ptr<eng::Mesh> Lathe(float topY, float bottomY, const std::vector<Vec3>& rings,
                                 int segments, Vec3 center) {
    // Fewer than three segments would enclose no volume. The list needs at least one ring, because
    // both pole fans index into it.
    segments = std::max(segments, 3);
    std::vector<Vec3> v;
    v.reserve(rings.size() * static_cast<std::size_t>(segments) + 2);
    v.push_back(center + Vec3(0.0f, topY, 0.0f));
    for (const Vec3& ring : rings) {
        for (int s = 0; s < segments; ++s) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) /
                            static_cast<float>(segments);
            // A ring is not a point: its x is the height, its y the radius along x and its z the
            // radius along z.
            v.push_back(center + Vec3(ring.y * std::cos(a), ring.x, ring.z * std::sin(a)));
        }
    }
    v.push_back(center + Vec3(0.0f, bottomY, 0.0f));
    const int bottom = static_cast<int>(v.size()) - 1;
    const int ringCount = static_cast<int>(rings.size());
    // Vertex 0 is the top pole, hence the 1. The modulo closes the seam: with 8 segments at(0, 8)
    // is vertex 1 again, the same as at(0, 0).
    auto at = [segments](int ring, int s) { return 1 + ring * segments + (s % segments); };

    std::vector<int> t;
    for (int s = 0; s < segments; ++s) {  // (pole, next, this) faces outward
        t.insert(t.end(), {0, at(0, s + 1), at(0, s)});
    }
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int s = 0; s < segments; ++s) {
            const int a = at(r, s), b = at(r, s + 1), c = at(r + 1, s), d = at(r + 1, s + 1);
            // Two triangles per quad, facing outward only while ring r lies above ring r + 1;
            // rings listed from bottom to top would turn the side inside out.
            t.insert(t.end(), {a, b, d, a, d, c});
        }
    }
    for (int s = 0; s < segments; ++s) {
        // The order of this and next is swapped against the top fan, because this fan is seen from
        // below.
        t.insert(t.end(), {bottom, at(ringCount - 1, s), at(ringCount - 1, s + 1)});
    }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateNormals();
    return mesh;
}

// Both cases are true quarter turns, with one sign flipped. Merely swapping two components would
// mirror the shape and make its faces point inward. Other axis values leave the point as it is.
Vec3 AlongAxis(Vec3 p, int axis) {
    if (axis == 0) return Vec3(p.y, -p.x, p.z);  // y axis turned onto x
    if (axis == 2) return Vec3(p.x, -p.z, p.y);  // y axis turned onto z
    return p;
}

}  // namespace

std::shared_ptr<eng::Mesh> MeshShapes::Box(Vec3 size, Vec3 center) {
    // Without abs, one negative extent would mirror the box and reverse its winding.
    const Vec3 h = glm::abs(size) * 0.5f;
    // Per face: normal axis, sign, and the two in-plane axes ordered so corners wind outward.
    struct Face {
        Vec3 n, u, w;
    };
    // In each row u cross w equals n, which is what makes the corner order below wind outward.
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    std::vector<Vec3> v;
    std::vector<int> t;
    for (const Face& f : faces) {
        // No corners are shared between faces, so the box has 24 vertices and each face starts 4
        // further on.
        const int base = static_cast<int>(v.size());
        const Vec3 c = f.n * h;
        const Vec3 u = f.u * h, w = f.w * h;
        v.push_back(center + c - u - w);
        v.push_back(center + c + u - w);
        v.push_back(center + c + u + w);
        v.push_back(center + c - u + w);
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<eng::Mesh> MeshShapes::Capsule(float radius, float height, int axis, Vec3 center,
                                               int segments, int capRings) {
    radius = std::max(std::abs(radius), 1e-4f);
    // Keeps `half` from going negative, which would put the upper cap below the lower one; at
    // exactly twice the radius the shape is a sphere.
    height = std::max(std::abs(height), 2.0f * radius);
    capRings = std::max(capRings, 1);
    const float half = height * 0.5f - radius;  // centre of each cap sphere
    std::vector<Vec3> rings;
    // Starts at 1 because i = 0 would be the pole, which Lathe adds itself. Radius 1, height 4 and
    // 2 cap rings give half = 1, rings at y = 1.71 and 1, and the pole at 2.
    for (int i = 1; i <= capRings; ++i) {
        const float phi =
            0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(capRings);
        rings.emplace_back(half + radius * std::cos(phi), radius * std::sin(phi),
                           radius * std::sin(phi));
    }
    // Counts down, from the widest ring to the one nearest the pole, to keep the list running top
    // to bottom.
    for (int i = capRings; i >= 1; --i) {
        const float phi =
            0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(capRings);
        rings.emplace_back(-half - radius * std::cos(phi), radius * std::sin(phi),
                           radius * std::sin(phi));
    }
    auto mesh = Lathe(half + radius, -half - radius, rings, segments, Vec3(0.0f));
    if (axis != 1 || center != Vec3(0.0f)) {
        std::vector<Vec3> v = mesh->vertices();
        for (Vec3& p : v)
            p = center + AlongAxis(p, axis);
        mesh->SetVertices(std::move(v));
        mesh->RecalculateNormals();
    }
    return mesh;
}

std::shared_ptr<eng::Mesh> MeshShapes::Revolve(float topY, float bottomY,
                                               const std::vector<Vec3>& rings, int segments,
                                               Vec3 center) {
    return Lathe(topY, bottomY, rings, segments, center);
}

std::shared_ptr<eng::Mesh> MeshShapes::Ellipsoid(Vec3 radii, Vec3 center, int segments, int rings) {
    radii = glm::max(glm::abs(radii), Vec3(1e-4f));
    rings = std::max(rings, 2);
    std::vector<Vec3> ringList;
    // `rings` counts the bands between the poles, so there is one ring fewer: 6 gives five, at 30,
    // 60, 90, 120 and 150 degrees from the top. The minimum of 2 leaves just the equator.
    for (int i = 1; i < rings; ++i) {
        const float phi =
            std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(rings);
        ringList.emplace_back(radii.y * std::cos(phi), radii.x * std::sin(phi),
                              radii.z * std::sin(phi));
    }
    return Lathe(radii.y, -radii.y, ringList, segments, center);
}

std::shared_ptr<eng::Mesh> MeshShapes::Merge(const std::vector<std::shared_ptr<eng::Mesh>>& parts,
                                             const std::vector<int>& subMeshOf) {
    std::vector<Vec3> v;
    // The highest index used sets the count, with at least one; an index that is skipped becomes
    // an empty sub-mesh.
    int subMeshes = 1;
    for (int s : subMeshOf)
        subMeshes = std::max(subMeshes, s + 1);
    std::vector<std::vector<int>> t(static_cast<std::size_t>(subMeshes));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A null part adds nothing, but i still advances, so the later parts keep their own
        // entries in subMeshOf.
        if (!parts[i]) continue;
        // Offset for this part's indices: after one box of 24 vertices, index 0 of the next part
        // becomes 24.
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), parts[i]->vertices().begin(), parts[i]->vertices().end());
        // Parts past the end of the list, or with a negative entry, fall back to sub-mesh 0.
        const int sub = i < subMeshOf.size() ? std::max(subMeshOf[i], 0) : 0;
        for (int index : parts[i]->triangles())
            t[static_cast<std::size_t>(sub)].push_back(base + index);
    }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetSubMeshCount(subMeshes);
    for (int s = 0; s < subMeshes; ++s)
        mesh->SetTriangles(std::move(t[static_cast<std::size_t>(s)]), s);
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace content
