/*
 * Keeps one vertex array with a vertex and an index buffer per mesh, keyed by the mesh's address.
 * Get compares the stored weak pointer and version with the mesh and calls Upload when they
 * differ; Upload lays the data out through the shared data_ scratch and refills the same GL
 * objects. Sweep and the destructor free them through Release, so they, like Get, need the GL
 * context that made the names to be current.
 */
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
    // Zeroed names make a second Release do nothing and make Get see the entry as not uploaded.
    entry.vao = entry.vertexBuffer = entry.indexBuffer = 0;
}

const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh, bool& uploaded) {
    uploaded = false;
    // Creates an empty entry on first sight. The reference handed out survives later insertions
    // into the map, but not the Sweep that erases its entry.
    Entry& entry = entries_[mesh.get()];
    // A dead mesh's address can be reused by a new one: the weak pointer tells them apart.
    if (entry.mesh.lock() != mesh) {
        entry.mesh = mesh;
        entry.version = 0;
    }
    // The vao test covers a fresh entry, whose version 0 might equal the mesh's own.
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
            // erase returns the next entry, so the loop must not advance as well.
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

    // A changed mesh keeps its names; only the contents of its buffers are replaced below.
    if (entry.vao == 0) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    // The vertex array must be bound first, because it records the index buffer binding that
    // follows.
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);

    // One buffer, one block per attribute: the blocks that point into the mesh go up without a
    // copy of ours in between.
    const std::size_t n = data_.vertexCount();
    // With 4 vertices a Vec3 block is 48 bytes: positions at 0, normals at 48, outline normals at
    // 96, colours at 144.
    const std::size_t vec3Block = n * sizeof(Vec3);
    const std::size_t normalAt = vec3Block;
    const std::size_t outlineAt = 2 * vec3Block;
    const std::size_t colorAt = 3 * vec3Block;
    const std::size_t total = colorAt + n * sizeof(GpuMeshData::Rgba);
    // Allocates the whole size without data, since glBufferSubData can only fill storage that
    // exists.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_STATIC_DRAW);
    auto put = [](std::size_t at, std::size_t size, const void* data) {
        if (size > 0) {
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at),
                            static_cast<GLsizeiptr>(size), data);
        }
    };
    put(0, vec3Block, data_.positions().data());
    put(normalAt, vec3Block, data_.normals().data());
    put(outlineAt, vec3Block, data_.outlineNormals().data());
    put(colorAt, n * sizeof(GpuMeshData::Rgba), data_.colors().data());

    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(kPosition);
    // A stride of 0 means tightly packed, which holds because each attribute has its own block.
    // The call also ties the currently bound vertex buffer to the attribute.
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, 0, at(0));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, 0, at(normalAt));
    glEnableVertexAttribArray(kOutlineNormal);
    glVertexAttribPointer(kOutlineNormal, 3, GL_FLOAT, GL_FALSE, 0, at(outlineAt));
    glEnableVertexAttribArray(kColor);
    // GL_TRUE scales the bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, at(colorAt));

    // Lets the mesh's int indices and Vec3 arrays be sent as they lie in memory.
    static_assert(sizeof(int) == sizeof(std::uint32_t) && sizeof(Vec3) == 3 * sizeof(float));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data_.indexCount() * sizeof(std::uint32_t)), nullptr,
                 GL_STATIC_DRAW);
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int>& tri = mesh.GetTriangles(s);
        if (tri.empty()) continue;
        // Each sub-mesh goes to its own range, counted in indices and converted to bytes: a first
        // of 6 starts at byte 24.
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLintptr>(data_.subMeshes()[static_cast<std::size_t>(s)].first *
                                              sizeof(std::uint32_t)),
                        static_cast<GLsizeiptr>(tri.size() * sizeof(std::uint32_t)), tri.data());
    }
    // Unbound so that a later index buffer binding elsewhere does not change this mesh's vertex
    // array.
    glBindVertexArray(0);
}

}  // namespace eng
