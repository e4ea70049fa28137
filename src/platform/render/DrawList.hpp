#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/BillboardRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/RenderSettings.hpp"

namespace eng {

// One sub-mesh with one material, placed in the world.
struct MeshDraw {
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    const Material* material = nullptr;  // held by its renderer for the frame
    Mat4 model{1.0f};
    float viewDepth = 0.0f;  // along the camera's forward axis
    bool outline = false;
    float outlineWidth = 0.0f;  // pixels at 1170 px screen height
};

// A run of billboard triangles drawn with one look and blend.
struct BillboardBatch {
    std::size_t first = 0;
    std::size_t count = 0;
    BillboardLook look = BillboardLook::Solid;
    BlendMode blend = BlendMode::Alpha;
    float viewDepth = 0.0f;
};

// What one camera sees, ready for a backend: sorted and culled.
struct CameraPass {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    CameraView eye;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    CameraClear clear = CameraClear::SolidColor;
    Color fogColor{0.0f};
    std::vector<MeshDraw> opaque;       // front to back
    std::vector<MeshDraw> transparent;  // back to front
    std::vector<BillboardVertex> billboardVertices;
    std::vector<BillboardBatch> billboards;  // back to front

    void Reset() {
        opaque.clear();
        transparent.clear();
        billboardVertices.clear();
        billboards.clear();
    }
};

// A whole frame. Passes beyond passCount are kept only to reuse their memory.
struct FrameDrawList {
    int width = 0;
    int height = 0;
    SceneLook look;
    std::vector<CameraPass> passes;
    std::size_t passCount = 0;
};

}  // namespace eng
