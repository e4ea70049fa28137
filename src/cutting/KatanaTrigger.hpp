#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"

namespace eng {
class Collider;
}

namespace game {

// On the thrown katana: sprays blood where the blade touches a body part.
class KatanaTrigger : public eng::Component {
public:
    eng::Prefab kanEfekt;
    // Armed by the target selection when the katana is sent at a target; not read here.
    bool kesilecek = false;

    void OnTriggerEnter(eng::Ref<eng::Collider> other) override;
};

}  // namespace game
