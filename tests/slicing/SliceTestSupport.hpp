/*
 * Builds the meshes and scene objects for the cut tests and measures what a cut leaves. The solids
 * are closed and wound outward, so Volume gives a positive number and the pieces of a cut can be
 * added up against the whole. Cuttable puts a mesh into a scene object, and MeshOf reads back
 * whatever mesh that object holds later. Objects need a loaded scene, which the SliceTest fixture
 * provides before the test body starts.
 */
#pragma once

#include "content/meshes/MeshShapes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessHost.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/SceneApi.hpp"
#include "slicing/KesmeAlgoritmalari.hpp"

namespace slicetest {

using eng::Vec3;

// The triangles go to sub-mesh 0, so a second sub-mesh found after a cut was added by the cut.
inline std::shared_ptr<eng::Mesh> MakeMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    auto m = std::make_shared<eng::Mesh>();
    m->SetVertices(std::move(vertices));
    m->SetTriangles(std::move(indices), 0);
    return m;
}

// Axis-aligned box around `center`, 8 shared corners, 12 outward triangles.
inline std::shared_ptr<eng::Mesh> Cube(Vec3 size = Vec3(1.0f), Vec3 center = Vec3(0.0f)) {
    const Vec3 h = size * 0.5f;
    std::vector<Vec3> v;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is (+x,
        // -y, +z).
        v.push_back(center + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    }
    // Faces as corner quads, counter-clockwise seen from outside.
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<int> t;
    // Quad 0, 2, 3, 1 becomes the triangles 0, 2, 3 and 0, 3, 1, with the diagonal at its first
    // corner.
    for (const auto& q : quads)
        t.insert(t.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    return MakeMesh(std::move(v), std::move(t));
}

// Closed UV sphere: one vertex per pole, rings shared around the seam.
inline std::shared_ptr<eng::Mesh> Sphere(int segments, int rings, float radius = 0.5f) {
    return content::MeshShapes::Ellipsoid(Vec3(radius), Vec3(0.0f), segments, rings);
}

// Closed cylinder along y with fan-capped ends.
inline std::shared_ptr<eng::Mesh> Cylinder(int segments, float radius = 0.5f, float height = 1.0f) {
    std::vector<Vec3> v{{0.0f, height * 0.5f, 0.0f}, {0.0f, -height * 0.5f, 0.0f}};
    for (int s = 0; s < segments; ++s) {
        const float th = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
        v.emplace_back(radius * std::cos(th), height * 0.5f, radius * std::sin(th));
        v.emplace_back(radius * std::cos(th), -height * 0.5f, radius * std::sin(th));
    }
    // Vertices 0 and 1 are the cap centres, then top and bottom alternate. The modulo closes the
    // seam: with 8 segments top(8) is vertex 2 again.
    auto top = [&](int s) { return 2 + 2 * (s % segments); };
    auto bottom = [&](int s) { return 3 + 2 * (s % segments); };
    std::vector<int> t;
    for (int s = 0; s < segments; ++s) {
        // Growing angles turn from x to z, which is clockwise seen from above, so the top fan runs
        // backwards to face up and the bottom one forwards.
        t.insert(t.end(), {0, top(s + 1), top(s)});
        t.insert(t.end(), {1, bottom(s), bottom(s + 1)});
        t.insert(t.end(), {top(s), top(s + 1), bottom(s + 1)});
        t.insert(t.end(), {top(s), bottom(s + 1), bottom(s)});
    }
    return MakeMesh(std::move(v), std::move(t));
}

// Signed volume enclosed by all sub-meshes (positive for outward winding).
inline double Volume(const eng::Mesh& m, Vec3 scale = Vec3(1.0f)) {
    // Adds the signed tetrahedra between the origin and the triangles. Parts outside the solid
    // cancel, but only if the mesh is closed, so a missing cap generally shows up as a wrong
    // volume.
    double sum = 0.0;
    const auto& v = m.vertices();
    for (int s = 0; s < m.subMeshCount(); ++s) {
        const auto& t = m.GetTriangles(s);
        for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
            const glm::dvec3 a(v[t[k]] * scale), b(v[t[k + 1]] * scale), c(v[t[k + 2]] * scale);
            sum += glm::dot(a, glm::cross(b, c)) / 6.0;
        }
    }
    return sum;
}

// An empty list counts as finite.
inline bool AllFinite(const std::vector<Vec3>& v) {
    for (const Vec3& p : v) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    return true;
}

// A cuttable object as the game sets one up: mesh filter, renderer with a material, a collider.
inline eng::Ref<eng::SceneObject> Cuttable(const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                                           Vec3 position = Vec3(0.0f),
                                           eng::Quat rotation = eng::kIdentity,
                                           Vec3 scale = Vec3(1.0f)) {
    auto o = eng::SceneObject::Create(name);
    o->transform()->SetPosition(position);
    o->transform()->SetRotation(rotation);
    o->transform()->SetLocalScale(scale);
    o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<eng::Material>("Skin", eng::Color(0.2f, 0.4f, 0.6f, 1.0f)));
    o->AddComponent<eng::BoxCollider>();
    return o;
}

// A cut can give the object a new mesh, so call this again after it; a pointer fetched earlier
// still shows the old one.
inline std::shared_ptr<eng::Mesh> MeshOf(eng::Ref<eng::SceneObject> o) {
    return o->GetComponent<eng::MeshFilter>()->sharedMesh();
}

// Every cut test runs in a loaded (empty) scene of its own.
class SliceTest : public ::testing::Test {
protected:
    SliceTest() {
        host.LoadScene([] {});
    }
    // The framework builds a fixture per test, so scene and clock start afresh; tests use the host
    // to let time pass.
    eng::HeadlessHost host;
};

}  // namespace slicetest
