#pragma once

#include <memory>
#include <vector>

#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Types.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/ui/CanvasLayout.hpp"
#include "platform/ui/UiDrawList.hpp"
#include "platform/ui/UiGeometry.hpp"

namespace eng {

class Button;
class Canvas;
class Font;

// The interface's part of the frame. Right after input is read it lays the canvases out (so Start
// and Update see this frame's rectangles) and routes a pointer press to the button under it,
// capturing the press from the game; after the 3D scene it lays them out again and, when a GPU
// renderer is running (the window host's), draws them over the picture. Headless, layout and
// taps work the same and nothing is drawn.
class UiSystem final : public EngineSystem {
public:
    static constexpr int kDrawOrder = 1000;  // after the 3D renderer (0)

    static UiSystem& Get();

    UiSystem();
    ~UiSystem() override;

    void BeginFrame() override;
    void Draw() override;
    void OnSceneUnload() override;
    int DrawOrder() const override { return kDrawOrder; }

    // Lays out every enabled canvas now (each frame does this twice by itself).
    void Layout();
    // The button a press here would click, after a fresh layout; null when none.
    Ref<Button> ButtonAt(Vec2 screenPoint);
    // Fills the frame's triangles after a fresh layout (what Draw hands to the GPU).
    const UiDrawList& BuildDrawList();
    const CanvasLayout& lastLayout() const { return layout_; }

    // The embedded font, loaded on first use (null if it cannot be read).
    std::shared_ptr<Font> defaultFont();
    // Bakes the default font's atlas now, while loading, so the first frame with text does
    // not pay for it (a sixth of a second).
    void PrepareForDrawing();

    // Off: never draw, even with a GPU (layout and taps go on).
    void SetDrawingEnabled(bool enabled) { drawingEnabled_ = enabled; }
    bool drawingEnabled() const { return drawingEnabled_; }
    // Frees the GPU objects; the window host calls it if its GL context goes away while the
    // engine lives on (they are made again on the next draw).
    void ReleaseGraphics();

    // Canvases register themselves while enabled.
    void Register(Ref<Canvas> canvas);
    void Unregister(Ref<Canvas> canvas);
    std::vector<Ref<Canvas>> canvases() const;

private:
    bool GpuAvailable() const;
    void HandlePointer();

    std::vector<Ref<Canvas>> canvases_;
    CanvasLayout layout_;
    UiDrawList drawList_;
    UiGeometry scratch_;
    std::shared_ptr<Font> font_;
    bool fontFailed_ = false;
    Ref<Button> pressed_;
    bool drawingEnabled_ = true;
};

}  // namespace eng
