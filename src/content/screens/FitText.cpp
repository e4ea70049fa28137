/*
 * Measures the text at its base size late in each frame and shrinks the font by the tighter of the
 * width and height ratios, never going above the base size.
 */
#include "content/screens/FitText.hpp"

#include <algorithm>

#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content {

void FitText::Start() {
    if (eng::Ref<eng::Text> t = GetComponent<eng::Text>(); t && baseSize <= 0.0f) {
        baseSize = t->fontSize;
    }
    Fit();
}

void FitText::LateUpdate() {
    Fit();
}

void FitText::Fit() {
    eng::Ref<eng::Text> t = GetComponent<eng::Text>();
    eng::Ref<eng::RectTransform> rt = GetComponent<eng::RectTransform>();
    if (!t || !rt || baseSize <= 0.0f) return;
    // Measured at the base size: the preferred size scales with the font.
    const float kept = t->fontSize;
    t->fontSize = baseSize;
    const eng::Vec2 want = t->PreferredSize();
    const eng::Vec2 box = rt->rect().size();
    float scale = 1.0f;
    if (want.x > box.x && want.x > 0.0f) scale = std::min(scale, box.x / want.x);
    if (want.y > box.y && want.y > 0.0f) scale = std::min(scale, box.y / want.y);
    t->fontSize = kept;
    // A base size of 50 that wants a width of 500 in a box of 400 gives 50 * 0.8 * 0.98 = 39.2,
    // slightly inside the box.
    const float size = baseSize * scale * 0.98f;
    if (t->fontSize != size) t->fontSize = scale < 1.0f ? size : baseSize;
}

}  // namespace content
