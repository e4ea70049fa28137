#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// Keeps its object facing the main camera.
class KesimBolgesi : public eng::Component {
public:
    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::SceneObject> kamera;
};

}  // namespace game
