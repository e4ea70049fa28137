#include "platform/render/GpuMeshData.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 UnitOr(Vec3 v, Vec3 fallback) {
    float len = glm::length(v);
    return len > 1e-12f && std::isfinite(len) ? v / len : fallback;
}

std::uint8_t ToByte(float v) {
    if (!std::isfinite(v)) return 255;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void GpuMeshData::Build(const Mesh& mesh) {
    const auto& positions = mesh.vertices();
    const std::size_t n = positions.size();
    const bool hasNormals = mesh.normals().size() == n;
    const bool hasColors = mesh.colors().size() == n;

    if (mesh.finiteVertices()) {
        positions_ = positions;
    } else {
        ownPositions_.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            ownPositions_[i] = Finite(positions[i]) ? positions[i] : Vec3(0.0f);
        positions_ = ownPositions_;
    }

    // Normals: the mesh's own (as they are when it vouches for their length), or area-weighted
    // face sums when it has none.
    if (hasNormals && mesh.unitNormals()) {
        normals_ = mesh.normals();
    } else {
        if (hasNormals) {
            ownNormals_ = mesh.normals();
        } else {
            ownNormals_.assign(n, Vec3(0.0f));
            for (int s = 0; s < mesh.subMeshCount(); ++s) {
                const auto& tri = mesh.GetTriangles(s);
                for (std::size_t k = 0; k + 2 < tri.size(); k += 3) {
                    auto a = static_cast<std::size_t>(tri[k]);
                    auto b = static_cast<std::size_t>(tri[k + 1]);
                    auto c = static_cast<std::size_t>(tri[k + 2]);
                    Vec3 face =
                        glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
                    if (!Finite(face)) continue;
                    ownNormals_[a] += face;
                    ownNormals_[b] += face;
                    ownNormals_[c] += face;
                }
            }
        }
        for (Vec3& nrm : ownNormals_)
            nrm = UnitOr(nrm, kUp);
        normals_ = ownNormals_;
    }

    // Only corners that share their place need the weld; each group's sum adds up in vertex
    // order.
    outline_.assign(normals_.begin(), normals_.end());
    const MeshWeld& weld = mesh.weld();
    if (sums_.size() < n) sums_.resize(n);
    // A group's root is its lowest index and comes first in the ascending shared list: its sum
    // starts there (from +0, as a sum from nothing would, so -0 comes out the same).
    for (int i : weld.shared) {
        const auto k = static_cast<std::size_t>(i);
        const auto root = static_cast<std::size_t>(weld.roots[k]);
        sums_[root] = (root == k ? Vec3(0.0f) : sums_[root]) + normals_[k];
    }
    // Each group's sum made unit once, at its root; a sum too short for that leaves every
    // member its own normal (marked by an infinite x, which no unit vector has).
    constexpr float kNone = std::numeric_limits<float>::infinity();
    for (int i : weld.shared) {
        const auto k = static_cast<std::size_t>(i);
        const auto root = static_cast<std::size_t>(weld.roots[k]);
        if (root == k) sums_[root] = UnitOr(sums_[root], Vec3(kNone));
        const Vec3 unit = sums_[root];
        outline_[k] = unit.x == kNone ? normals_[k] : unit;
    }

    if (hasColors) {
        ownColors_.resize(n);
        const std::vector<Color>& colors = mesh.colors();
        for (std::size_t i = 0; i < n; ++i) {
            const Color c = colors[i];
            ownColors_[i] = {ToByte(c.x), ToByte(c.y), ToByte(c.z), ToByte(c.w)};
        }
        colors_ = std::span<const Rgba>(ownColors_.data(), n);
    } else {
        // White only ever grows: a mesh without colours of its own writes nothing.
        if (white_.size() < n) white_.assign(n, Rgba{255, 255, 255, 255});
        colors_ = std::span<const Rgba>(white_.data(), n);
    }

    // The indices go to the GPU from the mesh itself, sub-mesh after sub-mesh: every index is a
    // valid vertex index, so the same bits as unsigned.
    subMeshes_.clear();
    indexCount_ = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::size_t count = mesh.GetTriangles(s).size();
        subMeshes_.push_back(
            {static_cast<std::uint32_t>(indexCount_), static_cast<std::uint32_t>(count)});
        indexCount_ += count;
    }
}

}  // namespace eng
