#pragma once

#include <optional>
#include <string_view>

namespace eng {

// The kind of component a curve drives on its target object.
enum class BindingTarget { Transform, RectTransform, Image, Text };

// What a curve writes. Rotation is animated through Euler angles in degrees.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    AnchoredPositionX,
    AnchoredPositionY,
    SizeDeltaX,
    SizeDeltaY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    FillAmount,
};

// Property names by target:
//   Transform, RectTransform: "localPosition.x|y|z", "localScale.x|y|z",
//     "localEulerAngles.x|y|z" (also written "localRotation.x|y|z", meaning Euler degrees);
//   RectTransform also: "anchoredPosition.x|y", "sizeDelta.x|y";
//   Image: "color.r|g|b|a", "fillAmount";  Text: "color.r|g|b|a".
// Empty when the target has no property of that name.
std::optional<AnimatedProperty> ParseAnimatedProperty(BindingTarget target, std::string_view name);
const char* BindingTargetName(BindingTarget target);

}  // namespace eng
