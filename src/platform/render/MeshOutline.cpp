/*
 * Switches outlines through float parameters on the child renderers' materials; switching off, or
 * a width of 0 or less, leaves "_OutlineWidth" as it was.
 */
#include "platform/render/MeshOutline.hpp"

#include "platform/render/MeshRenderer.hpp"

namespace eng {

void MeshOutline::Apply(bool on) {
    drawn_ = on;
    for (auto& renderer : GetComponentsInChildren<MeshRenderer>(true)) {
        for (auto& material : renderer->materials()) {
            if (!material) continue;
            material->SetFloat("_Outline", on ? 1.0f : 0.0f);
            if (on && width > 0.0f) material->SetFloat("_OutlineWidth", width);
        }
    }
}

}  // namespace eng
