/*
 * Generates a unit cube and a capsule as triangle meshes with normals. Both work out positions and
 * normals first, then pass index triples through AddTriangle, which settles the winding from the
 * normals, so the generators need not list corners in a particular order. The finished arrays are
 * moved into a new mesh that the caller shares.
 */
#include "content/demo/DemoMeshes.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {
namespace {

using eng::Color;
using eng::Vec3;

// Adds a triangle turned so that its front face looks the way the vertex normals point.
void AddTriangle(std::vector<int>& tris, const std::vector<Vec3>& v, const std::vector<Vec3>& n,
                 int a, int b, int c) {
    Vec3 face = glm::cross(v[static_cast<std::size_t>(b)] - v[static_cast<std::size_t>(a)],
                           v[static_cast<std::size_t>(c)] - v[static_cast<std::size_t>(a)]);
    Vec3 outward = n[static_cast<std::size_t>(a)] + n[static_cast<std::size_t>(b)] +
                   n[static_cast<std::size_t>(c)];
    // The cross product gives the side the triangle faces; if it points against the summed
    // normals, swapping two corners turns it round. A triangle without area gives zero and is left
    // as it is.
    if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
}

}  // namespace

// Uses 24 vertices, four per face, because a corner shared between faces could hold only one
// normal and the edges would shade as if rounded.
std::shared_ptr<eng::Mesh> DemoMeshes::Cube() {
    std::vector<Vec3> v;
    std::vector<Vec3> n;
    std::vector<int> tris;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            Vec3 normal = axes[axis] * sign;
            Vec3 u = axes[(axis + 1) % 3];
            Vec3 w = axes[(axis + 2) % 3];
            int base = static_cast<int>(v.size());
            for (auto [su, sw] :
                 {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                // For the +x face, the corner with both signs at -1 becomes (0.5, -0.5, -0.5), so
                // the cube has edge length 1 around the origin.
                v.push_back((normal + u * su + w * sw) * 0.5f);
                n.push_back(normal);
            }
            AddTriangle(tris, v, n, base, base + 1, base + 2);
            AddTriangle(tris, v, n, base, base + 2, base + 3);
        }
    }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetName("Cube");
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

std::shared_ptr<eng::Mesh> DemoMeshes::Capsule(float radius, float height, int segments, int rings,
                                               bool withColors, Color bottom, Color top) {
    // Smaller values could not enclose a volume: a ring needs three points and each hemisphere at
    // least one ring. The minimum radius also keeps the colour division below away from zero.
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    radius = std::max(radius, 1e-3f);
    // Height counts the caps: height 2 with radius 0.5 leaves half at 0.5. A height below twice
    // the radius gives zero, which makes a sphere.
    const float half = std::max(height * 0.5f - radius, 0.0f);  // half the straight part
    std::vector<Vec3> v;
    std::vector<Vec3> n;
    // Rings from the top pole's neighbour down to the bottom pole's neighbour; each
    // hemisphere's equator ring is its own, so the straight part sits between them.
    std::vector<float> ringPhi;  // angle from the top pole
    // With rings = 2 the two loops give 45, 90, 90 and 135 degrees. The repeated 90 is the pair of
    // equator rings.
    for (int i = 1; i <= rings; ++i)
        ringPhi.push_back(1.5707963f * i / rings);
    for (int i = 0; i < rings; ++i)
        ringPhi.push_back(1.5707963f + 1.5707963f * i / rings);
    const int ringCount = static_cast<int>(ringPhi.size());
    for (int r = 0; r < ringCount; ++r) {
        float phi = ringPhi[static_cast<std::size_t>(r)];
        // The first half of the rings moves up and the second half down, which pulls the two
        // equators apart to form the straight side.
        float y = std::cos(phi) * radius + (r < rings ? half : -half);
        float ring = std::sin(phi) * radius;
        for (int s = 0; s < segments; ++s) {
            float theta = 6.2831853f * s / segments;
            Vec3 dir(std::sin(phi) * std::cos(theta), std::cos(phi),
                     std::sin(phi) * std::sin(theta));
            v.emplace_back(ring * std::cos(theta), y, ring * std::sin(theta));
            n.push_back(dir);
        }
    }
    const int topPole = static_cast<int>(v.size());
    v.emplace_back(0.0f, half + radius, 0.0f);
    n.emplace_back(0.0f, 1.0f, 0.0f);
    const int bottomPole = static_cast<int>(v.size());
    v.emplace_back(0.0f, -half - radius, 0.0f);
    n.emplace_back(0.0f, -1.0f, 0.0f);

    std::vector<int> tris;
    // The modulo maps the column after the last one back to column 0 and so closes the seam
    // without duplicate vertices.
    auto at = [&](int r, int s) { return r * segments + (s % segments); };
    for (int s = 0; s < segments; ++s) {
        AddTriangle(tris, v, n, topPole, at(0, s), at(0, s + 1));
        AddTriangle(tris, v, n, bottomPole, at(ringCount - 1, s + 1), at(ringCount - 1, s));
    }
    // Joins each ring to the next with two triangles per segment; the band between the two
    // equators is the straight side.
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int s = 0; s < segments; ++s) {
            AddTriangle(tris, v, n, at(r, s), at(r + 1, s), at(r + 1, s + 1));
            AddTriangle(tris, v, n, at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
    }

    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetName("Capsule");
    if (withColors) {
        std::vector<Color> colors;
        colors.reserve(v.size());
        const float total = half + radius;
        // Blends by height: the bottom pole gives 0, the middle 0.5 and the top pole 1. This has
        // to happen before the positions are moved into the mesh.
        for (const Vec3& p : v)
            colors.push_back(glm::mix(bottom, top, (p.y / total + 1.0f) * 0.5f));
        mesh->SetVertices(std::move(v));
        mesh->SetColors(std::move(colors));
    } else {
        mesh->SetVertices(std::move(v));
    }
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

}  // namespace content
