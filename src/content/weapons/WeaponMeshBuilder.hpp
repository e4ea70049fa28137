#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

// Builds one low-poly, flat-shaded mesh out of closed parts: every primitive is a watertight
// shell wound outward (front faces clockwise, normal (b - a) x (c - a)), coloured through vertex
// colours, so cuts through any part get caps and one white toon material serves the whole model.
//
// Weapons are modelled along +z (the tip), with +y the blade's edge side and x its thickness;
// the grip sits around z = -0.3.
class WeaponMeshBuilder {
public:
    // Placement of the parts added after it (rotation and translation, positive scale).
    void SetPlacement(const eng::Mat4& placement) { placement_ = placement; }
    void ResetPlacement() { placement_ = eng::Mat4(1.0f); }

    // A flat plate: the outline (points (y, z), either winding, may be concave) extruded
    // between x = -thickness / 2 and +thickness / 2.
    void Plate(const std::vector<eng::Vec2>& outline, float thickness, eng::Color color);
    // Surface of revolution about z: profile points (radius, z) from bottom to top; ends with a
    // radius above 0 are capped.
    void Lathe(const std::vector<eng::Vec2>& profile, int segments, eng::Color color);
    void Box(eng::Vec3 center, eng::Vec3 size, eng::Color color);
    void Sphere(eng::Vec3 center, float radius, int segments, int rings, eng::Color color);
    // A square bar of width `width` from a to b.
    void Bar(eng::Vec3 a, eng::Vec3 b, float width, eng::Color color);
    // A cone from a base circle at `base` to the point `tip`.
    void Cone(eng::Vec3 base, eng::Vec3 tip, float radius, int segments, eng::Color color);
    // A cylinder between two points.
    void Cylinder(eng::Vec3 a, eng::Vec3 b, float radius, int segments, eng::Color color);

    std::shared_ptr<eng::Mesh> Build(const std::string& name) const;

    int triangleCount() const { return static_cast<int>(positions_.size() / 3); }

private:
    void Triangle(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Color color);
    void TriangleLocal(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Color color, const eng::Mat4& m);
    void LatheWith(const std::vector<eng::Vec2>& profile, int segments, eng::Color color,
                   const eng::Mat4& m);

    eng::Mat4 placement_{1.0f};
    std::vector<eng::Vec3> positions_;
    std::vector<eng::Color> colors_;
};

// Ear clipping of a simple polygon given counter-clockwise; index triples, counter-clockwise.
std::vector<int> TriangulatePolygon(const std::vector<eng::Vec2>& ccw);
float SignedArea(const std::vector<eng::Vec2>& polygon);

}  // namespace content
