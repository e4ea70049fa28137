#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// Points its object straight at `Bakyeri` every frame; without a target it stays as it is.
class KilicBakmaKodu : public eng::Component {
public:
    eng::Ref<eng::SceneObject> Bakyeri;

    void Update() override;
};

}  // namespace game
