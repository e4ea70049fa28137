#include "platform/ui/Graphic.hpp"

#include "platform/ui/RectTransform.hpp"

namespace eng {

Ref<RectTransform> Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

// Interface elements always have a rectangle; one made without gets a default one here.
void Graphic::Awake() {
    RectTransform::Of(object());
}

}  // namespace eng
