#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// Turns its object towards `bakmaHedef` with the sideways and vertical lean cut to a quarter.
class KilicBaba : public eng::Component {
public:
    static constexpr float kEgimPayi = 0.25f;

    eng::Ref<eng::SceneObject> bakmaHedef;
    float hiz = 5.0f;

    void FixedUpdate() override;
};

}  // namespace game
