/*
 * Keeps triangle mesh data consistent while it is edited and works out costly facts about it on
 * demand. Edits end in Changed(), which raises the version and drops derived data; new positions
 * also go through VerticesChanged(), which forgets the caches built from them. Const getters
 * refill those caches on first use. Hull points come from one scan over 48 fixed directions,
 * shared by the static support functions. When building a mesh, vertices go in first, since
 * attributes and triangles are checked against their count.
 */
#include "platform/render/Mesh.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace eng {

namespace {

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Empty passes for any vertex count, since it means the attribute is absent: with 4 vertices, 0 or
// 4 entries pass and 3 throw. Callers run this before assigning, which keeps the old array on a
// throw.
template <class T>
void CheckAttributeSize(const std::vector<T>& values, std::size_t vertexCount, const char* what) {
    if (!values.empty() && values.size() != vertexCount) {
        throw std::invalid_argument(std::string("Mesh: ") + what + " has " +
                                    std::to_string(values.size()) + " entries for " +
                                    std::to_string(vertexCount) + " vertices");
    }
}

}  // namespace

// Min 1 and max 5 on an axis become centre 3 and extent 2. Reversed corners are not swapped; the
// extents then turn negative.
Bounds Bounds::FromMinMax(Vec3 min, Vec3 max) {
    Bounds b;
    b.center = (min + max) * 0.5f;
    b.extents = (max - min) * 0.5f;
    return b;
}

bool Bounds::Contains(Vec3 point) const {
    Vec3 lo = min();
    Vec3 hi = max();
    return point.x >= lo.x && point.y >= lo.y && point.z >= lo.z && point.x <= hi.x &&
           point.y <= hi.y && point.z <= hi.z;
}

// A default Bounds is a point at the origin, not an empty box: adding (2, 2, 2) to it gives a box
// from 0 to 2.
void Bounds::Encapsulate(Vec3 point) {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Mesh::SetName(std::string name) {
    name_ = std::move(name);
    Changed();
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    // maxIndex_ spares a pass over all indices here. A highest index of 7 needs at least 8
    // vertices; without triangles it stays -1 and even an empty list passes.
    int highest = -1;
    for (int m : maxIndex_)
        highest = std::max(highest, m);
    if (highest >= static_cast<int>(vertices.size())) {
        throw std::invalid_argument("Mesh: " + std::to_string(vertices.size()) +
                                    " vertices, but the triangles use index " +
                                    std::to_string(highest));
    }
    // With an equal count the attributes stay, so moved vertices keep their old normals until
    // these are set or recalculated.
    if (vertices.size() != vertices_.size()) {
        normals_.clear();
        colors_.clear();
        uv_.clear();
        unitNormals_ = -1;
    }
    vertices_ = std::move(vertices);
    VerticesChanged();
    // This calls Changed() as well, so one SetVertices raises the version by 2. Compare versions
    // for equality; do not count edits by them.
    RecalculateBounds();
    Changed();
}

// Has to run whenever vertices_ is replaced or cleared. unitNormals_ is not reset here, as it
// depends on the normals; whoever changes those resets it.
void Mesh::VerticesChanged() {
    finiteVertices_ = -1;
    hullPoints_.clear();
    hullPointsKnown_ = false;
    weld_ = MeshWeld{};
    weldKnown_ = false;
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    CheckAttributeSize(normals, vertices_.size(), "normals");
    normals_ = std::move(normals);
    unitNormals_ = -1;
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckAttributeSize(colors, vertices_.size(), "colors");
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetUV(std::vector<Vec2> uv) {
    CheckAttributeSize(uv, vertices_.size(), "uv");
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("Mesh: negative sub-mesh count");
    subMeshes_.resize(static_cast<std::size_t>(count));
    // Has to stay as long as subMeshes_, because SetTriangles writes both at the same index.
    maxIndex_.resize(static_cast<std::size_t>(count), -1);
    Changed();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range("Mesh: no sub-mesh " + std::to_string(subMesh) + " (count " +
                                std::to_string(subMeshCount()) + ")");
    }
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range("Mesh: no sub-mesh " + std::to_string(subMesh) + " (count " +
                                std::to_string(subMeshCount()) + ")");
    }
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("Mesh: " + std::to_string(indices.size()) +
                                    " indices is not a whole number of triangles");
    }
    const int count = vertexCount();
    // The whole list is scanned before anything is stored. With 4 vertices, {0, 1, 2} passes with
    // highest 2, while {0, 1, 4} and {0, -1, 2} throw. An empty list leaves -1, the mark of an
    // empty sub-mesh.
    int highest = -1;
    bool negative = false;
    for (int i : indices) {
        highest = std::max(highest, i);
        negative |= i < 0;
    }
    if (negative || highest >= count) {
        throw std::invalid_argument("Mesh: triangle index out of range for " +
                                    std::to_string(count) + " vertices");
    }
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    maxIndex_[static_cast<std::size_t>(subMesh)] = highest;
    Changed();
}

void Mesh::SetTrustedGeometry(TrustedGeometry g) {
#ifndef NDEBUG
    for (const auto& sub : g.subMeshes) {
        if (sub.size() % 3 != 0) throw std::invalid_argument("Mesh: trusted sub-mesh not whole");
        for (int i : sub) {
            if (i < 0 || i >= static_cast<int>(g.vertices.size())) {
                throw std::invalid_argument("Mesh: trusted index out of range");
            }
        }
    }
    CheckAttributeSize(g.normals, g.vertices.size(), "normals");
    if (!g.weld.roots.empty() && g.weld.roots.size() != g.vertices.size()) {
        throw std::invalid_argument("Mesh: trusted weld does not match the vertices");
    }
#endif
    // At least one sub-mesh has to exist for SetTriangles to work with its default argument.
    if (g.subMeshes.empty()) g.subMeshes.resize(1);
    vertices_ = std::move(g.vertices);
    // Read before g.normals is moved away. A false flag means unknown rather than not unit, so the
    // cache goes to -1 and unitNormals() checks later.
    const bool unit = g.unitNormals && g.normals.size() == vertices_.size();
    normals_ = std::move(g.normals);
    unitNormals_ = unit ? 1 : -1;
    colors_.clear();
    uv_.clear();
    subMeshes_ = std::move(g.subMeshes);
    // Not scanned: as high as any index may be, which is all SetVertices needs to refuse a
    // shorter list.
    const int highest = static_cast<int>(vertices_.size()) - 1;
    maxIndex_.assign(subMeshes_.size(), -1);
    for (std::size_t i = 0; i < subMeshes_.size(); ++i) {
        if (!subMeshes_[i].empty()) maxIndex_[i] = highest;
    }
    // Has to come before the lines below, because it resets the very caches they fill.
    VerticesChanged();
    if (g.finiteVertices) finiteVertices_ = 1;
    if (!vertices_.empty()) {
        SetBounds(g.min, g.max);
    } else {
        bounds_ = Bounds{};
    }
    // An empty list means not supplied, except for a mesh without vertices, where it is the right
    // answer.
    if (!g.hullPoints.empty() || vertices_.empty()) {
        hullPoints_ = std::move(g.hullPoints);
        hullPointsKnown_ = true;
    }
    // Empty roots match only a mesh without vertices; otherwise the weld stays unknown until
    // weld() is called.
    if (g.weld.roots.size() == vertices_.size()) {
        weld_ = std::move(g.weld);
        weldKnown_ = true;
    }
    Changed();
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    all.reserve(static_cast<std::size_t>(indexCount()));
    for (const auto& s : subMeshes_)
        all.insert(all.end(), s.begin(), s.end());
    return all;
}

int Mesh::indexCount() const {
    std::size_t n = 0;
    for (const auto& s : subMeshes_)
        n += s.size();
    return static_cast<int>(n);
}

void Mesh::RecalculateNormals() {
    const std::size_t n = vertices_.size();
    std::vector<Vec3> sum(n, Vec3(0.0f));
    // The cross product's length is twice the area, which is the weight we want.
    for (const auto& s : subMeshes_) {
        for (std::size_t k = 0; k + 2 < s.size(); k += 3) {
            const auto a = static_cast<std::size_t>(s[k]);
            const auto b = static_cast<std::size_t>(s[k + 1]);
            const auto c = static_cast<std::size_t>(s[k + 2]);
            // Corners (0, 0, 0), (2, 0, 0) and (0, 2, 0) give (0, 0, 4): length 4 for an area of
            // 2. The common factor 2 drops out when the sum is normalised, and reversing the
            // corner order flips the normal.
            const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sum[a] += face;
            sum[b] += face;
            sum[c] += face;
        }
    }
    bool redo = false;
    for (Vec3& v : sum) {
        // A vertex that no triangle uses also has length 0 here, so a single one sends the whole
        // mesh through the second pass, where it gets kUp.
        const float len2 = glm::dot(v, v);
        if (len2 > 0.0f && std::isfinite(len2)) {
            v *= 1.0f / std::sqrt(len2);
        } else {
            // No area, or an area lost to underflow or overflow, or a non-finite corner.
            redo = true;
        }
    }
    // By now some sums are normalised and others are not, so the second pass starts from fresh
    // totals and overwrites every entry.
    if (redo) {
        // Huge, tiny or non-finite coordinates: double precision holds any product of finite
        // floats, and triangles with a non-finite corner are left out.
        std::vector<glm::dvec3> wide(n, glm::dvec3(0.0));
        for (const auto& s : subMeshes_) {
            for (std::size_t k = 0; k + 2 < s.size(); k += 3) {
                const auto a = static_cast<std::size_t>(s[k]);
                const auto b = static_cast<std::size_t>(s[k + 1]);
                const auto c = static_cast<std::size_t>(s[k + 2]);
                const glm::dvec3 pa(vertices_[a]);
                const glm::dvec3 face =
                    glm::cross(glm::dvec3(vertices_[b]) - pa, glm::dvec3(vertices_[c]) - pa);
                // Adding such a face would make the sums of all three corners non-finite and lose
                // the good triangles that share them.
                if (!std::isfinite(face.x) || !std::isfinite(face.y) || !std::isfinite(face.z)) {
                    continue;
                }
                wide[a] += face;
                wide[b] += face;
                wide[c] += face;
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double len = glm::length(wide[i]);
            const Vec3 unit = len > 0.0 && std::isfinite(len) ? Vec3(wide[i] / len) : Vec3(0.0f);
            // The squared length is either close to 1 or 0, so 0.5 only has to tell these two
            // apart.
            sum[i] = Finite(unit) && glm::dot(unit, unit) > 0.5f ? unit : kUp;
        }
    }
    normals_ = std::move(sum);
    unitNormals_ = 1;
    Changed();
}

bool Mesh::unitNormals() const {
    if (unitNormals_ < 0) {
        bool unit = normals_.size() == vertices_.size();
        for (const Vec3& n : normals_) {
            const float len2 = glm::dot(n, n);
            // The tolerance applies to the squared length, so the length itself may be off by
            // about 5e-6: 1.000004 passes, 1.00001 fails.
            unit = unit && std::abs(len2 - 1.0f) <= 1e-5f;  // false for NaN too
        }
        unitNormals_ = unit ? 1 : 0;
    }
    return unitNormals_ == 1;
}

void Mesh::RecalculateBounds() {
    Vec3 lo(0.0f);
    Vec3 hi(0.0f);
    bool any = false;
    for (const Vec3& v : vertices_) {
        if (!Finite(v)) continue;
        // The first finite vertex seeds both corners. Growing from the zero start instead would
        // pull the origin into boxes that lie away from it.
        if (!any) {
            lo = hi = v;
            any = true;
        } else {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
    }
    SetBounds(lo, hi);
    Changed();
}

void Mesh::SetBounds(Vec3 lo, Vec3 hi) {
    bounds_ = Bounds::FromMinMax(lo, hi);
    // Extents of finite points can still overflow when they span more than the float range.
    if (!Finite(bounds_.center) || !Finite(bounds_.extents)) {
        // From -3e38 to 3e38 the width of 6e38 is infinite as a float, but double holds it and its
        // half fits again. The cap lies just under the largest float and keeps the extents finite.
        const glm::dvec3 dl(lo), dh(hi);
        bounds_.center = Vec3((dl + dh) * 0.5);
        bounds_.extents = Vec3(glm::min((dh - dl) * 0.5, glm::dvec3(3.4e38)));
    }
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    subMeshes_.assign(1, {});
    maxIndex_.assign(1, -1);
    bounds_ = Bounds{};
    unitNormals_ = -1;
    VerticesChanged();
    Changed();
}

namespace {

// The 12 corners and 30 edge middles of an icosahedron, and the six axes.
std::vector<Vec3> MakeHullDirections() {
    // With the golden ratio as g, the corners are (0, ±1, ±g) and its cyclic shifts, and
    // neighbouring corners are exactly 2 apart.
    const float g = 1.6180339887f;
    std::vector<Vec3> corners;
    for (float a : {-1.0f, 1.0f}) {
        for (float b : {-g, g}) {
            corners.push_back({0.0f, a, b});
            corners.push_back({a, b, 0.0f});
            corners.push_back({b, 0.0f, a});
        }
    }
    std::vector<Vec3> out;
    for (const Vec3& c : corners)
        out.push_back(glm::normalize(c));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            // Distances are taken before normalising, where an edge such as (0, -1, g) to (0, 1,
            // g) measures 2. The next larger distance is 2g, about 3.24, so the test picks just
            // the 30 edges out of 66 pairs.
            if (std::abs(glm::distance(corners[i], corners[j]) - 2.0f) < 1e-3f) {
                out.push_back(glm::normalize(corners[i] + corners[j]));
            }
        }
    }
    // The total is 12 + 30 + 6 = 48, which the fixed array sizes below depend on. The axes repeat
    // the directions of six edge middles, so one point can win the same direction twice.
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 d(0.0f);
        d[axis] = 1.0f;
        out.push_back(d);
        out.push_back(-d);
    }
    return out;
}

}  // namespace

const std::vector<Vec3>& Mesh::HullDirections() {
    // Built once, on the first call. The order matters to callers, since entry k of Supports
    // belongs to direction k.
    static const std::vector<Vec3> directions = MakeHullDirections();
    return directions;
}

namespace {

using V4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));

// The hull directions by component, four directions a vector, so the scan below runs over all of
// them at once.
struct DirectionColumns {
    // Twelve vectors of four lanes must equal the number of hull directions and
    // Supports::kDirections.
    static constexpr std::size_t kVectors = 12;
    V4 x[kVectors], y[kVectors], z[kVectors];
};

const DirectionColumns& Columns() {
    static const DirectionColumns columns = [] {
        DirectionColumns c{};
        const std::vector<Vec3>& d = Mesh::HullDirections();
        // Direction k sits in vector k / 4, lane k % 4: direction 13 is lane 1 of vector 3.
        // ScanSupports unpacks its results the same way.
        for (std::size_t k = 0; k < 4 * DirectionColumns::kVectors; ++k) {
            c.x[k / 4][k % 4] = d[k].x;
            c.y[k / 4][k % 4] = d[k].y;
            c.z[k / 4][k % 4] = d[k].z;
        }
        return c;
    }();
    return columns;
}

}  // namespace

namespace {

// Per hull direction, the index of the first finite point farthest out that way (-1 if none)
// and, when wanted, how far out it is.
void ScanSupports(const Vec3* points, std::size_t count, std::int32_t (&out)[48],
                  float* reach = nullptr) {
    constexpr std::size_t kVectors = DirectionColumns::kVectors;
    const DirectionColumns& dir = Columns();
    // Loses to any finite dot product, so the first finite point is taken even where its dot
    // product is negative.
    constexpr float kLow = -std::numeric_limits<float>::infinity();
    V4 bestDot[kVectors];
    I4 best[kVectors];
    for (std::size_t k = 0; k < kVectors; ++k) {
        bestDot[k] = V4{kLow, kLow, kLow, kLow};
        best[k] = I4{-1, -1, -1, -1};
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 p = points[i];
        // An infinite coordinate could win directions that no finite point could then take back.
        if (!Finite(p)) continue;
        const auto index = static_cast<std::int32_t>(i);
        const I4 indices{index, index, index, index};
        const V4 px{p.x, p.x, p.x, p.x}, py{p.y, p.y, p.y, p.y}, pz{p.z, p.z, p.z, p.z};
        for (std::size_t k = 0; k < kVectors; ++k) {
            // The same sum, in the same order, as glm::dot(direction, p).
            const V4 d = dir.x[k] * px + dir.y[k] * py + dir.z[k] * pz;
            // The comparison yields a mask per lane, and the selections below use it lane by lane.
            // Being strict, it keeps the earlier of equally far points, so the result depends on
            // the order of the list.
            const I4 better = d > bestDot[k];
            bestDot[k] = better ? d : bestDot[k];
            best[k] = better ? indices : best[k];
        }
    }
    for (std::size_t k = 0; k < 4 * kVectors; ++k) {
        out[k] = best[k / 4][k % 4];
        // Where no finite point was found this is minus infinity, in step with index -1, so such
        // an entry loses when lists are merged.
        if (reach) reach[k] = bestDot[k / 4][k % 4];
    }
}

void ScanSupports(const std::vector<Vec3>& points, std::int32_t (&out)[48]) {
    ScanSupports(points.data(), points.size(), out);
}

}  // namespace

// Indices count from the given pointer, so a caller scanning part of a list has to add that part's
// start before merging.
void Mesh::FindSupports(const Vec3* points, std::size_t count, Supports& out) {
    ScanSupports(points, count, out.index, out.reach);
}

std::vector<Vec3> Mesh::SupportPoints(const std::vector<Vec3>& points) {
    std::int32_t best[48];
    ScanSupports(points, best);
    std::vector<Vec3> out;
    out.reserve(48);
    std::int32_t taken[48];
    std::size_t takenCount = 0;
    for (const std::int32_t b : best) {
        if (b < 0) continue;
        // One point often wins many directions: a cube's 8 corners share all 48. The list has at
        // most 48 entries, so a linear search will do, and points come out in the order of the
        // directions they first won.
        if (std::find(taken, taken + takenCount, b) != taken + takenCount) continue;
        taken[takenCount++] = b;
        out.push_back(points[static_cast<std::size_t>(b)]);
    }
    return out;
}

std::vector<int> Mesh::SupportIndices(const std::vector<Vec3>& points) {
    std::int32_t best[48];
    ScanSupports(points, best);
    std::vector<int> out;
    for (const std::int32_t b : best) {
        if (b >= 0) out.push_back(b);
    }
    // std::unique drops only neighbouring repeats, so sorting has to come first: 7, 2, 7 becomes
    // 2, 7. Ascending order also keeps the points' relative order, and with it the outcome of
    // ties.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const std::vector<Vec3>& Mesh::hullPoints() const {
    // A separate flag is needed because an empty list is a valid result when no vertex is finite;
    // testing for emptiness would scan again on every call.
    if (!hullPointsKnown_) {
        hullPoints_ = SupportPoints(vertices_);
        hullPointsKnown_ = true;
    }
    return hullPoints_;
}

bool Mesh::finiteVertices() const {
    if (finiteVertices_ < 0) {
        // x * 0 is 0 exactly for finite x, NaN otherwise; the sums stay 0 only while all are.
        const float* f = vertices_.empty() ? nullptr : &vertices_.data()->x;
        // Reads the vertices as one run of floats, which needs Vec3 to be three packed floats.
        // Five vertices give 15: 8 go through the main loop and 7 through the tail.
        const std::size_t count = 3 * vertices_.size();
        float sum[8] = {};
        std::size_t i = 0;
        for (; i + 8 <= count; i += 8) {
            for (std::size_t k = 0; k < 8; ++k)
                sum[k] += f[i + k] * 0.0f;
        }
        for (; i < count; ++i)
            sum[0] += f[i] * 0.0f;
        float all = 0.0f;
        for (float s : sum)
            all += s;
        // NaN is unequal to 0, so one bad coordinate gives 0 here. This needs IEEE arithmetic:
        // compiler options that assume finite maths may fold the products to 0.
        finiteVertices_ = all == 0.0f ? 1 : 0;
    }
    return finiteVertices_ == 1;
}

const MeshWeld& Mesh::weld() const {
    if (!weldKnown_) {
        weld_ = MeshWeld::Of(vertices_);
        weldKnown_ = true;
    }
    return weld_;
}

// Call this after SetVertices, which would drop the points. An empty list counts as known too, so
// no scan follows.
void Mesh::SetHullPoints(std::vector<Vec3> points) {
    hullPoints_ = std::move(points);
    hullPointsKnown_ = true;
    Changed();
}

}  // namespace eng
