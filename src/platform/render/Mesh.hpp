#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/render/MeshWeld.hpp"

namespace eng {

// Axis-aligned box, in the units of whatever it bounds.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size

    static Bounds FromMinMax(Vec3 min, Vec3 max);
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool Contains(Vec3 point) const;  // boundary included
    void Encapsulate(Vec3 point);
};

// What a consumer works out once from a mesh's triangles and keeps with it (the slicer's
// first-use table): shared by copies of the mesh, dropped by any change to it.
class MeshDerivedData {
public:
    virtual ~MeshDerivedData() = default;
};

// Triangle mesh data: positions, per-vertex normals, optional colours and texture coordinates,
// and any number of sub-meshes of triangle indices. Shared through std::shared_ptr<Mesh>.
//
// Invariant kept by the setters: every index of every sub-mesh is a valid vertex index and each
// sub-mesh holds whole triangles; attribute arrays are empty or have one entry per vertex.
// Setters that would break it throw std::invalid_argument and leave the mesh unchanged.
// Positions are stored as given, non-finite ones included: consumers decide what to do with them.
//
// version() grows on every change, so a renderer or collider re-uploads only when it moved on.
class Mesh {
public:
    Mesh() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name);

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vec3>& vertices() const { return vertices_; }
    // A different vertex count drops normals, colours and uvs (they no longer match). Throws when
    // the triangles refer to vertices beyond the new count. Bounds are recomputed.
    void SetVertices(std::vector<Vec3> vertices);

    const std::vector<Vec3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vec3> normals);  // empty or vertexCount entries
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);  // empty or vertexCount entries
    const std::vector<Vec2>& uv() const { return uv_; }
    void SetUV(std::vector<Vec2> uv);  // empty or vertexCount entries

    // A new mesh has one empty sub-mesh. Raising the count adds empty sub-meshes; lowering it
    // drops the last ones.
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Throws std::out_of_range for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Index triples into the vertex list. Throws std::out_of_range for a missing sub-mesh and
    // std::invalid_argument for a length that is not a multiple of 3 or an index out of range.
    void SetTriangles(std::vector<int> indices, int subMesh = 0);
    // Everything at once, from code that numbered the vertices itself and knows what the mesh
    // would otherwise find out by passes over it (a cut's pieces).
    struct TrustedGeometry {
        std::vector<Vec3> vertices;
        bool finiteVertices = false;              // every coordinate is finite
        std::vector<Vec3> normals;                // empty or one per vertex
        bool unitNormals = false;                 // every normal is of unit length
        std::vector<std::vector<int>> subMeshes;  // whole triangles, every index below the count
        Vec3 min{0.0f}, max{0.0f};                // the box around the finite vertices
        std::vector<Vec3> hullPoints;             // as hullPoints() would find them, or empty
        MeshWeld weld;                            // as weld() would find it, or empty
    };
    // Only debug builds check it. Colours and uvs are dropped.
    void SetTrustedGeometry(TrustedGeometry geometry);
    // Every sub-mesh's indices, one after another in sub-mesh order.
    std::vector<int> triangles() const;
    int indexCount() const;  // over all sub-meshes

    // Per vertex: the sum of the normals of the triangles using it, each weighted by its area,
    // normalised. A vertex used by no triangle of finite, non-zero area gets (0, 1, 0).
    void RecalculateNormals();
    // True when there is a normal per vertex and each is of unit length within rounding, so a
    // consumer need not normalise them again. Checked on first use.
    bool unitNormals() const;
    // True when every coordinate of every vertex is finite. Checked on first use.
    bool finiteVertices() const;
    // Box around the finite vertices (a zero box at the origin when there is none).
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Removes vertices, attributes and triangles; one empty sub-mesh remains. The name stays.
    void Clear();

    // A few dozen points whose convex hull stands for the mesh's in convex colliders: unless
    // set, the finite vertices farthest out in 48 fixed directions (the six axes among them, so
    // the box around them is the mesh's), found on first use. Changing the vertices drops them.
    // Whoever knows better sets them (a cut gives its pieces theirs without a pass over all
    // vertices).
    const std::vector<Vec3>& hullPoints() const;
    void SetHullPoints(std::vector<Vec3> points);
    // The points farthest out in those 48 directions, each once (of equally far ones the first).
    static std::vector<Vec3> SupportPoints(const std::vector<Vec3>& points);
    // Their positions in the list, ascending: SupportPoints of a list made of these points in
    // this order, plus others before them, is SupportPoints of the same list with all points.
    static std::vector<int> SupportIndices(const std::vector<Vec3>& points);
    static const std::vector<Vec3>& HullDirections();
    // Per direction, the first finite point farthest out that way (index -1 when none) and how
    // far out, by the same sum SupportPoints compares: lists scanned apart can be merged.
    struct Supports {
        static constexpr int kDirections = 48;
        std::int32_t index[kDirections];
        float reach[kDirections];
    };
    static void FindSupports(const Vec3* points, std::size_t count, Supports& out);

    // Which vertices share their place with others; found on first use, unless set. Changing
    // the vertices drops it.
    const MeshWeld& weld() const;

    std::uint64_t version() const { return version_; }

    // Null until set, and again after any change.
    const std::shared_ptr<const MeshDerivedData>& derivedData() const { return derived_; }
    void SetDerivedData(std::shared_ptr<const MeshDerivedData> data) const {
        derived_ = std::move(data);
    }

private:
    void Changed() {
        ++version_;
        derived_.reset();
    }
    void VerticesChanged();
    void SetBounds(Vec3 lo, Vec3 hi);

    std::string name_;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Color> colors_;
    std::vector<Vec2> uv_;
    std::vector<std::vector<int>> subMeshes_{1};
    std::vector<int> maxIndex_{-1};  // per sub-mesh, -1 when empty
    Bounds bounds_;
    std::uint64_t version_ = 1;
    mutable std::vector<Vec3> hullPoints_;  // a cache, or what was set
    mutable bool hullPointsKnown_ = false;
    mutable MeshWeld weld_;  // a cache, or what was set
    mutable bool weldKnown_ = false;
    mutable signed char unitNormals_ = -1;  // -1 not checked yet
    mutable signed char finiteVertices_ = -1;
    mutable std::shared_ptr<const MeshDerivedData> derived_;  // a cache
};

}  // namespace eng
