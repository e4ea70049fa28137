#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Animator;
}

namespace game {

// A hostage held at a stage; it cheers when its gang's stage is cleared.
class Rehine : public eng::Component {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::SceneObject> canvas;  // the help sign over its head

    void Kazandi();
};

}  // namespace game
