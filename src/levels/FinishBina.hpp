#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// The finish building at the last stop of a level.
class FinishBina : public eng::Component {
public:
    static eng::Ref<FinishBina> fb;

    eng::Ref<eng::SceneObject> sandik;  // the coin chest, inactive until the bonus is taken
    bool sandikVar = false;
    bool finisheGirildi = false;

    void Start() override;

    // Extra-coins power-up: the chest waits at the finish.
    void SandikBonus();
};

}  // namespace game
