#include "platform/render/GpuMeshData.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace eng {
namespace {

struct PositionKey {
    std::uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};

// Mixes all bits into the low ones: the table is indexed by the low bits of the hash, and float
// patterns differ mostly in their high ones.
struct PositionHash {
    std::size_t operator()(const PositionKey& k) const noexcept {
        std::uint64_t h =
            (std::uint64_t(k.x) << 32 | k.y) ^ (std::uint64_t(k.z) * 0x9E3779B97F4A7C15ull);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }
};

PositionKey KeyOf(Vec3 p) {
    // +0 and -0 must weld together.
    auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v == 0.0f ? 0.0f : v); };
    return {bits(p.x), bits(p.y), bits(p.z)};
}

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

    // Normals: the mesh's own, or area-weighted face sums when it has none.
    std::vector<Vec3>& normals = normals_;
    if (hasNormals) {
        normals = mesh.normals();
    } else {
        normals.assign(n, Vec3(0.0f));
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const auto& tri = mesh.GetTriangles(s);
            for (std::size_t k = 0; k + 2 < tri.size(); k += 3) {
                auto a = static_cast<std::size_t>(tri[k]);
                auto b = static_cast<std::size_t>(tri[k + 1]);
                auto c = static_cast<std::size_t>(tri[k + 2]);
                Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
                if (!Finite(face)) continue;
                normals[a] += face;
                normals[b] += face;
                normals[c] += face;
            }
        }
    }
    for (Vec3& nrm : normals)
        nrm = UnitOr(nrm, kUp);

    // The outline pushes the hull out along normals averaged over corners at the same place, so
    // hard edges (a cube's) do not open gaps in the silhouette.
    // An open-addressing table over the exact positions (bit patterns), filled in vertex order,
    // so every sum adds up in the same order as with any other map. Slots of earlier builds are
    // told apart by their stamp instead of being cleared.
    std::size_t capacity = std::max<std::size_t>(weld_.size(), 16);
    while (capacity < 2 * n)
        capacity *= 2;
    if (capacity != weld_.size() || ++weldStamp_ == 0) {
        weld_.assign(capacity, WeldEntry{});
        weldStamp_ = 1;
    }
    weldSlot_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PositionKey key = KeyOf(positions[i]);
        std::size_t slot = PositionHash{}(key) & (capacity - 1);
        while (weld_[slot].stamp == weldStamp_ &&
               !(weld_[slot].x == key.x && weld_[slot].y == key.y && weld_[slot].z == key.z)) {
            slot = (slot + 1) & (capacity - 1);
        }
        WeldEntry& e = weld_[slot];
        if (e.stamp != weldStamp_) e = {key.x, key.y, key.z, weldStamp_, Vec3(0.0f)};
        e.sum += normals[i];
        weldSlot_[i] = static_cast<std::uint32_t>(slot);
    }

    vertices_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        GpuVertex& v = vertices_[i];
        Vec3 p = Finite(positions[i]) ? positions[i] : Vec3(0.0f);
        Vec3 o = UnitOr(weld_[weldSlot_[i]].sum, normals[i]);
        v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
        v.normal[0] = normals[i].x, v.normal[1] = normals[i].y, v.normal[2] = normals[i].z;
        v.outlineNormal[0] = o.x, v.outlineNormal[1] = o.y, v.outlineNormal[2] = o.z;
        if (hasColors) {
            const Color c = mesh.colors()[i];
            v.color[0] = ToByte(c.x), v.color[1] = ToByte(c.y), v.color[2] = ToByte(c.z),
            v.color[3] = ToByte(c.w);
        } else {
            v.color[0] = v.color[1] = v.color[2] = v.color[3] = 255;  // white
        }
    }

    indices_.clear();
    subMeshes_.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tri = mesh.GetTriangles(s);
        subMeshes_.push_back(
            {static_cast<std::uint32_t>(indices_.size()), static_cast<std::uint32_t>(tri.size())});
        for (int index : tri)
            indices_.push_back(static_cast<std::uint32_t>(index));
    }
}

}  // namespace eng
