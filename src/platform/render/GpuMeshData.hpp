#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/render/Mesh.hpp"

namespace eng {

// One vertex as the shaders read it.
struct GpuVertex {
    float position[3];
    float normal[3];
    float outlineNormal[3];  // normals averaged over corners at the same place
    std::uint8_t color[4];
};

// A mesh as it goes to the GPU, built on the CPU: interleaved vertices and one index list with
// a range per sub-mesh. Build() reuses the buffers of the previous mesh.
class GpuMeshData {
public:
    struct Range {
        std::uint32_t first = 0;  // index offset
        std::uint32_t count = 0;
    };

    void Build(const Mesh& mesh);

    const std::vector<GpuVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Range>& subMeshes() const { return subMeshes_; }

private:
    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Range> subMeshes_;
    std::vector<Vec3> normals_;
    // Welding corners at the same place for the outline normals.
    // Key and sum side by side: one cache line per look-up.
    struct WeldEntry {
        std::uint32_t x = 0, y = 0, z = 0;
        std::uint32_t stamp = 0;  // the build that filled it
        Vec3 sum{0.0f};
    };
    std::vector<WeldEntry> weld_;
    std::uint32_t weldStamp_ = 0;
    std::vector<std::uint32_t> weldSlot_;
};

}  // namespace eng
