#pragma once

#include <memory>
#include <vector>

#include "platform/loop/EngineSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/RenderStats.hpp"

namespace eng {

class MeshRenderer;

// Draws the scene each frame after LateUpdate: every active MeshRenderer (one material per
// sub-mesh) and every active line, trail and particle effect, for each enabled camera in depth
// order. Without a backend (headless) it only keeps the camera list, so cameras still work.
class RenderSystem final : public EngineSystem {
public:
    static constexpr int kDrawOrder = 0;  // the interface draws later, over the 3D picture

    static RenderSystem& Current();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return backend_.get(); }
    // True when a GL context is current during Draw (a window host is running).
    bool hasGpu() const { return backend_ && backend_->drawsPictures(); }

    void AddCamera(Ref<Camera> camera);
    void RemoveCamera(Ref<Camera> camera);
    const std::vector<Ref<Camera>>& cameras();  // registration order, dead ones dropped

    const RenderStats& stats() const { return stats_; }
    const FrameDrawList& lastFrame() const { return frame_; }
    // Builds the draw list without drawing it; Draw does this, then hands it to the backend.
    void Collect();

    // Draws what `camera` sees (enabled or not) into a width x height picture and reads it back
    // (see RenderBackend::RenderOffscreen). The screen's frame is not touched. False without a
    // GPU backend or for an empty size.
    bool RenderToPixels(Camera& camera, int width, int height, std::vector<std::uint8_t>& rgba);

    void Draw() override;
    void OnSceneUnload() override;
    int DrawOrder() const override { return kDrawOrder; }

private:
    struct MeshItem {
        const MeshRenderer* renderer;
        std::shared_ptr<Mesh> mesh;
        Mat4 model;
        Vec3 center;  // world-space bounding sphere
        float radius;
    };
    void Gather();
    void BuildPass(const Camera& camera, CameraPass& pass);

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<MeshItem> meshItems_;
    std::vector<const BillboardRenderer*> billboards_;
    FrameDrawList frame_;
    FrameDrawList offscreen_;
    RenderStats stats_;
};

}  // namespace eng
