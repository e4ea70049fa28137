#pragma once

#include <memory>

#include "platform/render/GlMeshCache.hpp"
#include "platform/render/GlProgram.hpp"
#include "platform/render/GlUiRenderer.hpp"
#include "platform/render/RenderBackend.hpp"

namespace eng {

// The OpenGL ES 3.0 renderer: flat toon bands from the one directional light, an inverted-hull
// silhouette for opaque toon meshes, vertex colours, blended see-through materials, linear fog,
// and unlit camera-facing strips and particles. Needs a current GL ES 3 context for its whole
// life (the window host's).
class GlesBackend final : public RenderBackend {
public:
    // Null (with the reason logged) when the shaders do not build.
    static std::unique_ptr<GlesBackend> Create();
    ~GlesBackend() override;

    void Render(const FrameDrawList& frame, RenderStats& stats) override;
    bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) override;
    void WaitUntilDrawn() override;
    bool RenderOffscreen(const FrameDrawList& frame, RenderStats& stats,
                         std::vector<std::uint8_t>& rgba) override;

    void RenderInterface(const UiDrawList& list, int screenWidth, int screenHeight) override;
    void ReleaseInterface() override;
    std::uint64_t interfaceTextureUploads() const override { return interface_->textureUploads(); }

    std::size_t cachedMeshes() const { return meshes_.size(); }

private:
    GlesBackend() = default;
    bool Init();
    void DrawMeshes(const CameraPass& pass, const std::vector<MeshDraw>& draws,
                    const Mat4& viewProj, RenderStats& stats);
    void DrawOutlines(const CameraPass& pass, const Mat4& viewProj, const FrameDrawList& frame);
    void DrawBillboards(const CameraPass& pass, const Mat4& viewProj, const FrameDrawList& frame);
    void SetSurface(const Material& material);  // the jelly and water uniforms
    void SetFog(GLint colorLoc, GLint rangeLoc, const CameraPass& pass, const SceneLook& look);

    struct MeshUniforms {
        GLint model, viewProj, normalMatrix, cameraPosition, color, lit, lightDirection, lightColor,
            bands, fogColor, fogRange, surface, modelOrigin, impactOrigin, controlTime,
            textureOffset;
    };
    struct OutlineUniforms {
        GLint model, viewProj, cameraPosition, color, width, viewport, fogColor, fogRange;
    };
    struct BillboardUniforms {
        GLint viewProj, cameraPosition, look, fogColor, fogRange;
    };

    GlProgram meshProgram_;
    GlProgram outlineProgram_;
    GlProgram billboardProgram_;
    MeshUniforms mesh_{};
    OutlineUniforms outline_{};
    BillboardUniforms billboard_{};
    GlMeshCache meshes_;
    GLuint billboardVao_ = 0;
    GLuint billboardBuffer_ = 0;
    std::size_t billboardCapacity_ = 0;  // vertices
    std::int64_t totalUploads_ = 0;
    std::int64_t frames_ = 0;
    int width_ = 0;
    int height_ = 0;

    // The offscreen picture's colour and depth buffers, kept for the next picture of its size.
    struct OffscreenTarget {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    bool EnsureOffscreen(int width, int height);
    void ReleaseOffscreen();
    OffscreenTarget offscreen_;
    bool drawingOffscreen_ = false;
    std::unique_ptr<UiRenderer> interface_ = std::make_unique<UiRenderer>();
};

}  // namespace eng
