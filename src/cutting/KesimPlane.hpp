#pragma once

#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// Puts a small cuttable panel at every enemy; meant to be bound to a control in the scene.
class KesimPlane : public eng::Component {
public:
    static constexpr float kPanelOlcegi = 0.2f;

    eng::Prefab kesimPlaneSablon;
    std::vector<eng::Ref<eng::SceneObject>> rakipler;  // every enemy collected so far

    void PlaneUret();
};

}  // namespace game
