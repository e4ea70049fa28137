#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/render/Mesh.hpp"

namespace eng {

// A mesh as it goes to the GPU, prepared on the CPU: one block per attribute (positions, normals,
// outline normals, colours) and the sub-meshes' index ranges in one index list. What the mesh
// already holds in the form the GPU reads (finite positions, unit normals, indices) is not
// copied: the blocks then point into the mesh, and stay valid while it is unchanged and until the
// next Build(). Build() reuses the buffers of the previous mesh.
class GpuMeshData {
public:
    struct Range {
        std::uint32_t first = 0;  // index offset
        std::uint32_t count = 0;
    };
    using Rgba = std::array<std::uint8_t, 4>;

    void Build(const Mesh& mesh);

    std::size_t vertexCount() const { return positions_.size(); }
    std::span<const Vec3> positions() const { return positions_; }  // non-finite ones at 0
    std::span<const Vec3> normals() const { return normals_; }      // unit length
    // Normals averaged over the corners at the same place, so hard edges (a cube's) do not open
    // gaps in the outline; a corner that shares its place with none keeps its own normal.
    std::span<const Vec3> outlineNormals() const { return outline_; }
    std::span<const Rgba> colors() const { return colors_; }  // white without the mesh's own
    // Per sub-mesh, its range in the sub-meshes' indices laid one after another.
    const std::vector<Range>& subMeshes() const { return subMeshes_; }
    std::size_t indexCount() const { return indexCount_; }

private:
    std::span<const Vec3> positions_;
    std::span<const Vec3> normals_;
    std::vector<Vec3> ownPositions_;  // when the mesh's own will not do
    std::vector<Vec3> ownNormals_;
    std::vector<Vec3> outline_;
    std::span<const Rgba> colors_;
    std::vector<Rgba> ownColors_;  // the mesh's own, as bytes
    std::vector<Rgba> white_;      // the stand-in, kept between builds
    std::vector<Range> subMeshes_;
    std::size_t indexCount_ = 0;
    std::vector<Vec3> sums_;  // per weld root, the normals at its place added up
};

}  // namespace eng
