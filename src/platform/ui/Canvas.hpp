#pragma once

#include <string>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace eng {

enum class CanvasScaleMode {
    // Canvas units are reference pixels: the canvas is referenceHeight units tall on any screen.
    ScaleWithScreenHeight,
    // Canvas units are screen pixels (scale 1); for code that scales its own elements.
    ConstantPixelSize,
};

enum class CanvasRenderMode {
    ScreenSpaceOverlay,  // over the whole screen, after the 3D scene
    WorldSpace,          // a flat panel in the scene, seen through the main camera
};

// The root of an interface drawn over the whole screen. Its children are laid out in canvas
// units inside a rectangle as large as the screen divided by the scale factor, and drawn after
// the 3D scene in sibling order (later siblings on top). The canvas object's Transform is kept at
// the screen's centre with the scale factor as its scale, so world positions of interface
// elements are screen pixels.
//
// A world-space canvas instead stays where its Transform puts it: its rectangle is its
// RectTransform's size delta around the pivot, one canvas unit is one unit of its Transform (give
// it a small scale), and it is drawn over the scene through the main camera, without depth test,
// and takes no taps. Its elements' matrices map to world space, not to the screen.
class Canvas final : public Component {
public:
    static constexpr float kReferenceHeight = 2160.0f;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    float referenceHeight = kReferenceHeight;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenHeight;
    // Canvases draw in increasing order (equal orders in the order they were enabled).
    int sortingOrder = 0;

    // Makes a root object with a Canvas and a RectTransform.
    static Ref<Canvas> Create(std::string name = "Canvas");
    // Screen height ÷ reference height; 1 when the reference height is not positive.
    static float ScaleFactorFor(float screenHeight, float referenceHeight);

    // Canvas units to screen pixels for the current screen size (1 in world space).
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units.
    Vec2 size() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
