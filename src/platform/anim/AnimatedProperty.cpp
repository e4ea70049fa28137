/*
 * Translates the property names used by animation curves into enum values, depending on the kind
 * of component they drive. Each target searches only its own tables, so a name that is valid for
 * one target can be unknown for another, which gives an empty result. Matching is exact and
 * case-sensitive.
 */
#include "platform/anim/AnimatedProperty.hpp"

#include <array>
#include <utility>

namespace eng {
namespace {

using P = AnimatedProperty;

// Both rotation spellings map to the same Euler values, so code that compares parsed properties
// treats them as one. The array size must match the entries: a larger one would add blank names
// that resolve to LocalPositionX.
constexpr std::array<std::pair<std::string_view, P>, 12> kTransformNames{{
    {"localPosition.x", P::LocalPositionX},
    {"localPosition.y", P::LocalPositionY},
    {"localPosition.z", P::LocalPositionZ},
    {"localScale.x", P::LocalScaleX},
    {"localScale.y", P::LocalScaleY},
    {"localScale.z", P::LocalScaleZ},
    {"localEulerAngles.x", P::LocalEulerX},
    {"localEulerAngles.y", P::LocalEulerY},
    {"localEulerAngles.z", P::LocalEulerZ},
    {"localRotation.x", P::LocalEulerX},
    {"localRotation.y", P::LocalEulerY},
    {"localRotation.z", P::LocalEulerZ},
}};

constexpr std::array<std::pair<std::string_view, P>, 4> kRectNames{{
    {"anchoredPosition.x", P::AnchoredPositionX},
    {"anchoredPosition.y", P::AnchoredPositionY},
    {"sizeDelta.x", P::SizeDeltaX},
    {"sizeDelta.y", P::SizeDeltaY},
}};

constexpr std::array<std::pair<std::string_view, P>, 4> kColorNames{{
    {"color.r", P::ColorR},
    {"color.g", P::ColorG},
    {"color.b", P::ColorB},
    {"color.a", P::ColorA},
}};

template <std::size_t N>
std::optional<P> Find(const std::array<std::pair<std::string_view, P>, N>& table,
                      std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<AnimatedProperty> ParseAnimatedProperty(BindingTarget target, std::string_view name) {
    switch (target) {
        case BindingTarget::Transform:
            return Find(kTransformNames, name);
        case BindingTarget::RectTransform:
            // A RectTransform has the Transform properties as well: "localScale.x" is found here,
            // while "sizeDelta.x" falls through to the second table. For a plain Transform,
            // "sizeDelta.x" finds nothing.
            if (auto p = Find(kTransformNames, name)) return p;
            return Find(kRectNames, name);
        case BindingTarget::Image:
            // Only an Image has a fill amount; the colour names are shared with Text.
            if (name == "fillAmount") return P::FillAmount;
            return Find(kColorNames, name);
        case BindingTarget::Text:
            return Find(kColorNames, name);
    }
    return std::nullopt;
}

const char* BindingTargetName(BindingTarget target) {
    switch (target) {
        case BindingTarget::Transform:
            return "Transform";
        case BindingTarget::RectTransform:
            return "RectTransform";
        case BindingTarget::Image:
            return "Image";
        case BindingTarget::Text:
            return "Text";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace eng
