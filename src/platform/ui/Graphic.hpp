#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/UiGeometry.hpp"

namespace eng {

class RectTransform;

// Something an interface element draws (an image, a text). Graphics also catch pointer presses
// for the buttons on their object or above it, unless raycastTarget is off.
class Graphic : public Component {
public:
    Color color{1.0f};
    bool raycastTarget = true;

    Ref<RectTransform> rectTransform() const;
    // The colour the graphic is drawn in: its colour times the tint of a button that drives it.
    Color drawColor() const { return color * tint_; }

    // Appends the graphic's triangles, in its own units, for its rectangle.
    virtual void Populate(UiGeometry& out, const Rect& rect) = 0;

    void Awake() override;

private:
    friend class CanvasLayout;
    Color tint_{1.0f};
};

}  // namespace eng
