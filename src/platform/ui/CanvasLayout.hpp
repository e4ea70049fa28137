#pragma once

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/math/Types.hpp"
#include "platform/ui/Rect.hpp"

namespace eng {

class Button;
class Canvas;
class Component;
class Graphic;
class GridLayout;
class Outline;
class RectTransform;
class SceneObject;
class Transform;

// One active interface object as the last layout pass placed it, in drawing order.
// The pointers are valid until the next pass (nothing is freed in between: objects die at the
// end of the frame, and a scene unload clears the pass).
struct UiElement {
    SceneObject* object = nullptr;
    RectTransform* rectTransform = nullptr;  // none for a plain object under the canvas
    Rect rect;                               // own units, relative to the pivot
    Mat4 toScreen{1.0f};
    std::uint32_t firstGraphic = 0;
    std::uint32_t graphicCount = 0;
    Button* button = nullptr;
    Outline* outline = nullptr;
    bool worldSpace = false;  // toScreen then maps to world space
};

// The layout pass: walks each canvas's active hierarchy in sibling order, applies grid layouts,
// places every rectangle and records what is drawn and what catches presses.
class CanvasLayout {
public:
    void Clear();
    // Appends the canvas's elements for a screen of this size.
    void Run(Canvas& canvas, Vec2 screenSize);

    const std::vector<UiElement>& elements() const { return elements_; }
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    // The button a press at this screen point would land on: the topmost element under the
    // point that catches presses decides (its own button or the nearest one above it), and only a
    // button that can be clicked counts. Null when nothing (or something else) is hit.
    Button* ButtonAt(Vec2 screenPoint) const;

private:
    enum class Kind { Other, Rect, Graphic, Button, Outline, Grid };
    struct Tinted {
        Button* button;
        Graphic* ownGraphic;
    };

    // What a component is to the layout; remembered per type, since dynamic casts are what a
    // pass would otherwise spend most of its time on.
    Kind KindOf(const Component& component);
    // Records the object's interface components in the element; returns its grid layout.
    GridLayout* Collect(SceneObject& object, UiElement& element);
    void Visit(Transform& transform, const Rect& parentRect, const Mat4& parentToScreen);

    std::vector<UiElement> elements_;
    std::vector<Graphic*> graphics_;
    std::vector<Tinted> buttons_;
    std::vector<std::pair<const std::type_info*, Kind>> kinds_;
    bool worldSpace_ = false;  // the canvas being laid out
};

}  // namespace eng
