#include "platform/render/GlMeshCache.hpp"

#include <cstddef>

namespace eng {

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
    data_.Build(mesh);
    entry.subMeshes.clear();
    for (const GpuMeshData::Range& r : data_.subMeshes()) {
        entry.subMeshes.push_back({static_cast<GLsizei>(r.first), static_cast<GLsizei>(r.count)});
    }
    const std::vector<GpuVertex>& vertexData = data_.vertices();
    const std::vector<std::uint32_t>& indexData = data_.indices();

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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData.size() * sizeof(GpuVertex)),
                 vertexData.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexData.size() * sizeof(std::uint32_t)),
                 indexData.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

}  // namespace eng
