#include "platform/render/GlMeshCache.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

namespace eng {
namespace {

struct PositionKey {
    std::uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};

struct PositionHash {
    std::size_t operator()(const PositionKey& k) const noexcept {
        std::uint64_t h = k.x * 0x9E3779B1u;
        h ^= (h >> 15) ^ (std::uint64_t(k.y) * 0x85EBCA77u);
        h ^= (h >> 13) ^ (std::uint64_t(k.z) * 0xC2B2AE3Du);
        return static_cast<std::size_t>(h ^ (h >> 16));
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

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : entries_)
        Release(entry);
}

void GlMeshCache::Release(Entry& entry) {
    if (entry.vao) glDeleteVertexArrays(1, &entry.vao);
    if (entry.vertexBuffer) glDeleteBuffers(1, &entry.vertexBuffer);
    if (entry.indexBuffer) glDeleteBuffers(1, &entry.indexBuffer);
    entry.vao = entry.vertexBuffer = entry.indexBuffer = 0;
}

const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh, bool& uploaded) {
    uploaded = false;
    Entry& entry = entries_[mesh.get()];
    // A dead mesh's address can be reused by a new one: the weak pointer tells them apart.
    if (entry.mesh.lock() != mesh) {
        entry.mesh = mesh;
        entry.version = 0;
    }
    if (entry.version != mesh->version() || entry.vao == 0) {
        Upload(*mesh, entry);
        entry.version = mesh->version();
        uploaded = true;
    }
    return entry;
}

void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    const auto& positions = mesh.vertices();
    const std::size_t n = positions.size();
    const bool hasNormals = mesh.normals().size() == n;
    const bool hasColors = mesh.colors().size() == n;

    // Normals: the mesh's own, or area-weighted face sums when it has none.
    std::vector<Vec3> normals;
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
    std::unordered_map<PositionKey, Vec3, PositionHash> welded;
    welded.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        welded[KeyOf(positions[i])] += normals[i];

    vertexData_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        GpuVertex& v = vertexData_[i];
        Vec3 p = Finite(positions[i]) ? positions[i] : Vec3(0.0f);
        Vec3 o = UnitOr(welded[KeyOf(positions[i])], normals[i]);
        v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
        v.normal[0] = normals[i].x, v.normal[1] = normals[i].y, v.normal[2] = normals[i].z;
        v.outlineNormal[0] = o.x, v.outlineNormal[1] = o.y, v.outlineNormal[2] = o.z;
        Color c = hasColors ? mesh.colors()[i] : Color(1.0f);
        v.color[0] = ToByte(c.x), v.color[1] = ToByte(c.y), v.color[2] = ToByte(c.z),
        v.color[3] = ToByte(c.w);
    }

    indexData_.clear();
    entry.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tri = mesh.GetTriangles(s);
        entry.subMeshes.push_back(
            {static_cast<GLsizei>(indexData_.size()), static_cast<GLsizei>(tri.size())});
        for (int index : tri)
            indexData_.push_back(static_cast<std::uint32_t>(index));
    }

    if (entry.vao == 0) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
        auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(kOutlineNormal);
        glVertexAttribPointer(kOutlineNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(GpuVertex, outlineNormal)));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              at(offsetof(GpuVertex, color)));
    } else {
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData_.size() * sizeof(GpuVertex)),
                 vertexData_.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexData_.size() * sizeof(std::uint32_t)),
                 indexData_.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

}  // namespace eng
