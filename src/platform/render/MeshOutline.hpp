#pragma once

#include "platform/scene/Component.hpp"

namespace eng {

// Switches the toon silhouette of every mesh renderer on its object and below it: drawn while
// this component is enabled and active, not drawn otherwise. It writes "_Outline" (and
// "_OutlineWidth" when `width` is above 0) on the renderers' own material instances.
class MeshOutline final : public Component {
public:
    float width = 0.0f;  // pixels at 1170 px screen height; 0 keeps the scene's width

    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }

    // Whether the silhouette is drawn now.
    bool drawn() const { return drawn_; }

private:
    void Apply(bool on);
    bool drawn_ = false;
};

}  // namespace eng
