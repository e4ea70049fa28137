#pragma once

#include <cstdint>

namespace eng {

// Counters of the last drawn frame.
struct RenderStats {
    int cameras = 0;
    int meshDraws = 0;  // sub-mesh draws after culling (outline draws not counted)
    int culled = 0;     // sub-meshes skipped as outside the view
    int billboardTriangles = 0;
    std::int64_t triangles = 0;
    int meshUploads = 0;            // meshes sent to the GPU this frame
    std::int64_t totalUploads = 0;  // since the backend started
    double collectMicros = 0.0;     // our own work: walking, culling, sorting, building strips
    double submitMicros = 0.0;      // issuing the GL calls, including mesh uploads
};

}  // namespace eng
