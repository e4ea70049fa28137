/*
 * Sizes a canvas from the screen or from its own RectTransform, and keeps it listed with the
 * UiSystem while it is enabled. The scale factor drives both the size here and the placement in
 * the layout pass.
 */
#include "platform/ui/Canvas.hpp"

#include <cmath>

#include "platform/device/Screen.hpp"
#include "platform/loop/Engine.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

namespace eng {

Ref<Canvas> Canvas::Create(std::string name) {
    Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->AddComponent<RectTransform>();
    return object->AddComponent<Canvas>();
}

float Canvas::ScaleFactorFor(float screenHeight, float reference) {
    // Written as negated comparisons so that NaN also ends in a scale of 1, which keeps later
    // divisions by the scale away from zero.
    if (!(reference > 0.0f) || !std::isfinite(reference) || !(screenHeight > 0.0f)) return 1.0f;
    return screenHeight / reference;
}

float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return 1.0f;
    if (renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
    return ScaleFactorFor(static_cast<float>(Screen::height()), referenceHeight);
}

Vec2 Canvas::size() const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        Ref<RectTransform> rt = GetComponent<RectTransform>();
        return rt ? rt->sizeDelta() : Vec2(0.0f);
    }
    float s = scaleFactor();
    // A 1920 by 1080 screen with reference height 2160 has scale 0.5, so the canvas measures 3840
    // by 2160 units.
    return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / s;
}

void Canvas::Awake() {
    RectTransform::Of(object());
}

void Canvas::OnEnable() {
    UiSystem::Get().Register(Ref<Canvas>(this));
}

void Canvas::OnDisable() {
    if (Engine::Exists()) UiSystem::Get().Unregister(Ref<Canvas>(this));
}

}  // namespace eng
