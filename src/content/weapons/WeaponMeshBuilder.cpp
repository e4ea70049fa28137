/*
 * Collects coloured triangles from simple solids and turns them into a flat-shaded mesh. Plates,
 * boxes and lathed shapes end up in TriangleLocal, which applies a matrix, and then in Triangle,
 * which stores three corners and three colours. Spheres, cones and cylinders are lathes with a
 * ready-made profile, and a bar is a box turned to a direction. The current placement applies when
 * a shape is added, so changing it later does not move earlier shapes. Corner order matters
 * throughout: (b - a) x (c - a) must point outwards, because Build takes the normals from it.
 */
#include "content/weapons/WeaponMeshBuilder.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/MathUtil.hpp"

namespace content {

using eng::Color;
using eng::Mat4;
using eng::Vec2;
using eng::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;

// Positive when b lies counter-clockwise from a, negative when clockwise and zero when they are
// parallel.
float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Expects a, b, c in counter-clockwise order. Points on an edge count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f &&
           Cross2(a - c, p - c) >= 0.0f;
}

// Rotation taking +z to the direction a -> b, then to a.
Mat4 Along(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    const float len = glm::length(d);
    // When the two points coincide there is no direction to normalise, so the forward axis stands
    // in.
    const Vec3 f = len > 1e-6f ? d / len : eng::kForward;
    // Within about 18 degrees of vertical the usual up vector is almost parallel to f and could
    // not fix the roll, so x is used instead.
    const Vec3 up = std::abs(f.y) > 0.95f ? Vec3(1.0f, 0.0f, 0.0f) : eng::kUp;
    return glm::translate(Mat4(1.0f), a) * glm::mat4_cast(eng::math::LookRotation(f, up));
}

std::vector<Vec2> CounterClockwise(std::vector<Vec2> outline) {
    if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    return outline;
}

}  // namespace

// Sums the cross products of neighbouring corners, wrapping from the last to the first.
// Counter-clockwise outlines are positive: a unit square gives 1, and reversed it gives -1. An
// empty outline gives 0.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i)
        a += Cross2(p[i], p[(i + 1) % p.size()]);
    return 0.5f * a;
}

// Cuts off one convex corner at a time when no other remaining corner lies in its triangle. A
// simple outline of n corners gives n - 2 triangles: five corners lose two ears and the last three
// form the third. The result holds indices into ccw, three per triangle, and the input must be
// counter-clockwise for the convexity test to work.
std::vector<int> TriangulatePolygon(const std::vector<Vec2>& ccw) {
    std::vector<int> left(ccw.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = static_cast<int>(i);
    std::vector<int> out;
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < ccw.size() * ccw.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const int ia = left[(i + left.size() - 1) % left.size()];
            const int ib = left[i];
            const int ic = left[(i + 1) % left.size()];
            const Vec2 a = ccw[ia], b = ccw[ib], c = ccw[ic];
            // Corners on a straight line are skipped as well, since their triangle would have no
            // area.
            if (Cross2(b - a, c - b) <= 0.0f) continue;  // reflex corner
            bool empty = true;
            for (int j : left) {
                if (j == ia || j == ib || j == ic) continue;
                if (InTriangle(ccw[j], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // Starts the scan afresh, because the erase has shifted the positions after i.
            break;
        }
        if (!clipped) break;  // not simple: close the rest as a fan below
    }
    for (std::size_t i = 1; i + 1 < left.size(); ++i) {
        out.insert(out.end(), {left[0], left[i], left[i + 1]});
    }
    return out;
}

void WeaponMeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    // The length is twice the triangle's area. Dropping such triangles also keeps Build from
    // normalising a zero vector.
    if (glm::length(glm::cross(b - a, c - a)) < 1e-10f) return;  // a sliver at an apex
    positions_.insert(positions_.end(), {a, b, c});
    colors_.insert(colors_.end(), {color, color, color});
}

void WeaponMeshBuilder::TriangleLocal(Vec3 a, Vec3 b, Vec3 c, Color color, const Mat4& m) {
    // The w of 1 lets the matrix's translation apply to the point.
    auto p = [&m](Vec3 v) { return Vec3(m * eng::Vec4(v, 1.0f)); };
    Triangle(p(a), p(b), p(c), color);
}

// Extrudes a (y, z) outline evenly to both sides of x = 0. The outline may run in either direction
// and may be concave, but should not cross itself.
void WeaponMeshBuilder::Plate(const std::vector<Vec2>& outline, float thickness, Color color) {
    const std::vector<Vec2> p = CounterClockwise(outline);
    const float x0 = -0.5f * thickness, x1 = 0.5f * thickness;
    auto at = [](float x, Vec2 q) { return Vec3(x, q.x, q.y); };
    const std::vector<int> tris = TriangulatePolygon(p);
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Vec2 a = p[tris[i]], b = p[tris[i + 1]], c = p[tris[i + 2]];
        TriangleLocal(at(x1, a), at(x1, b), at(x1, c), color, placement_);
        // The far face swaps two corners so that it looks towards -x.
        TriangleLocal(at(x0, a), at(x0, c), at(x0, b), color, placement_);
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        TriangleLocal(at(x0, a), at(x0, b), at(x1, b), color, placement_);
        TriangleLocal(at(x0, a), at(x1, b), at(x1, a), color, placement_);
    }
}

// Turns a (radius, z) profile about the z axis. Profiles should start at the low z end, so that
// the walls and caps face outwards. Fewer than two points or three segments add nothing. A
// six-sided cylinder comes to 12 wall and 12 cap triangles.
void WeaponMeshBuilder::LatheWith(const std::vector<Vec2>& profile, int segments, Color color,
                                  const Mat4& m) {
    const int n = static_cast<int>(profile.size());
    if (n < 2 || segments < 3) return;
    auto point = [&](int k, int j) {
        const float t =
            2.0f * kPi * static_cast<float>(j % segments) / static_cast<float>(segments);
        return Vec3(profile[k].x * std::cos(t), profile[k].x * std::sin(t), profile[k].y);
    };
    for (int k = 0; k + 1 < n; ++k) {
        for (int j = 0; j < segments; ++j) {
            TriangleLocal(point(k, j), point(k, j + 1), point(k + 1, j), color, m);
            TriangleLocal(point(k, j + 1), point(k + 1, j + 1), point(k + 1, j), color, m);
        }
    }
    // An end with a real radius gets a flat cap, while an end at radius 0 is already closed. The
    // corner order here is the reverse of the far cap's, so this one faces down.
    if (profile.front().x > 1e-6f) {
        const Vec3 c(0.0f, 0.0f, profile.front().y);
        for (int j = 0; j < segments; ++j)
            TriangleLocal(c, point(0, j + 1), point(0, j), color, m);
    }
    if (profile.back().x > 1e-6f) {
        const Vec3 c(0.0f, 0.0f, profile.back().y);
        for (int j = 0; j < segments; ++j)
            TriangleLocal(c, point(n - 1, j), point(n - 1, j + 1), color, m);
    }
}

void WeaponMeshBuilder::Lathe(const std::vector<Vec2>& profile, int segments, Color color) {
    LatheWith(profile, segments, color, placement_);
}

void WeaponMeshBuilder::Box(Vec3 center, Vec3 size, Color color) {
    const Vec3 h = size * 0.5f;
    const Mat4 m = placement_ * glm::translate(Mat4(1.0f), center);
    const Vec3 v[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    // Each face as a, b, c, d with outward normal (b - a) x (c - a).
    const int f[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                         {3, 7, 6, 2}, {0, 4, 7, 3}, {1, 2, 6, 5}};
    for (const auto& q : f) {
        TriangleLocal(v[q[0]], v[q[1]], v[q[2]], color, m);
        TriangleLocal(v[q[0]], v[q[2]], v[q[3]], color, m);
    }
}

void WeaponMeshBuilder::Sphere(Vec3 center, float radius, int segments, int rings, Color color) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = kPi * static_cast<float>(i) / static_cast<float>(rings);
        profile.emplace_back(radius * std::sin(a), -radius * std::cos(a));
    }
    // The sine of a float pi is not exactly zero. Exact poles make the spare triangles there
    // collapse, and Triangle then drops them.
    profile.front().x = 0.0f;
    profile.back().x = 0.0f;
    LatheWith(profile, segments, color, placement_ * glm::translate(Mat4(1.0f), center));
}

void WeaponMeshBuilder::Bar(Vec3 a, Vec3 b, float width, Color color) {
    const float len = glm::length(b - a);
    const Mat4 saved = placement_;
    // Box reads placement_ itself, so the turn towards b is put there for one call and then taken
    // back. In that frame a is the origin and b lies at z = len.
    placement_ = saved * Along(a, b);
    Box(Vec3(0.0f, 0.0f, 0.5f * len), Vec3(width, width, len), color);
    placement_ = saved;
}

void WeaponMeshBuilder::Cone(Vec3 base, Vec3 tip, float radius, int segments, Color color) {
    const float len = glm::length(tip - base);
    LatheWith({{radius, 0.0f}, {0.0f, len}}, segments, color, placement_ * Along(base, tip));
}

void WeaponMeshBuilder::Cylinder(Vec3 a, Vec3 b, float radius, int segments, Color color) {
    const float len = glm::length(b - a);
    LatheWith({{radius, 0.0f}, {radius, len}}, segments, color, placement_ * Along(a, b));
}

// Gives each triangle its own three corners with one shared normal, which keeps the facets
// hard-edged, so the indices simply count up. The builder's data is copied and stays as it was.
std::shared_ptr<eng::Mesh> WeaponMeshBuilder::Build(const std::string& name) const {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetName(name);
    std::vector<Vec3> normals(positions_.size());
    for (std::size_t i = 0; i + 2 < positions_.size(); i += 3) {
        const Vec3 n = glm::normalize(
            glm::cross(positions_[i + 1] - positions_[i], positions_[i + 2] - positions_[i]));
        normals[i] = normals[i + 1] = normals[i + 2] = n;
    }
    std::vector<int> indices(positions_.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<int>(i);
    mesh->SetVertices(positions_);
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(colors_);
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

}  // namespace content
