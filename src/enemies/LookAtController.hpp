#pragma once

#include "platform/math/Plane.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class Body;
}

namespace game {

// Turns the enemy's root body toward a point just behind its target, with a steady forward
// pitch that keeps the ragdoll leaning into its walk.
class LookAtController : public eng::Component {
public:
    eng::Ref<eng::SceneObject> target;
    float hiz = 4.0f;
    eng::Ref<eng::Body> rigidbodyy;
    eng::Plane p;
    bool sag = false;
    float aci = 0.0f;

    void Awake() override;

    void BakisGuncelle();
};

}  // namespace game
