#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class MeshRenderer;
}

namespace game {

// Feeds the jelly shader of its object's material: where the model and the impact are, and a
// running clock that drives the wobble.
class JellyClickReceiver : public eng::Component {
public:
    eng::Ref<eng::MeshRenderer> modelRenderer;

    void Start() override;
    void Update() override;
};

}  // namespace game
