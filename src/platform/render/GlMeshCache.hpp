#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/GpuMeshData.hpp"
#include "platform/render/Mesh.hpp"

namespace eng {

// GPU copies of meshes. A mesh is sent again only when its version() moved on, so a piece cut
// once is uploaded once; copies of meshes that died are freed by Sweep().
class GlMeshCache {
public:
    struct SubMeshRange {
        GLsizei first = 0;  // index offset
        GLsizei count = 0;
    };
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = 0;
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        std::vector<SubMeshRange> subMeshes;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The GPU copy of the mesh, uploaded first if it is new or changed. `uploaded` is set when
    // an upload happened.
    const Entry& Get(const std::shared_ptr<Mesh>& mesh, bool& uploaded);
    // Frees copies whose mesh no longer exists.
    void Sweep();
    std::size_t size() const { return entries_.size(); }

    // Attribute slots shared with the shaders.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kNormal = 1;
    static constexpr GLuint kColor = 2;
    static constexpr GLuint kOutlineNormal = 3;  // normals averaged over coincident corners

private:
    void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
    GpuMeshData data_;  // reused between uploads
};

}  // namespace eng
