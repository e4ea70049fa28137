#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// One armour piece worn over a body part; the blade shatters it before it may cut the part.
class Zirh : public eng::Component {
public:
    static constexpr float kParcaOmru = 5.0f;

    eng::Prefab parcaliSablon;
    eng::Ref<eng::SceneObject> zirhParent;
    float carpan = 1.0f;

    void ZirhiParcala();
};

}  // namespace game
