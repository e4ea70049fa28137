#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {
class Urun;
}

namespace content {

// The "LV n" tag on a reward-bar weapon's button: shown while the weapon is neither owned nor
// offered by advert (once the bar is complete its advert button takes the place).
class ShopLevelTag : public eng::Component {
public:
    eng::Ref<game::Urun> urun;
    eng::Ref<eng::SceneObject> tag;
    eng::Ref<eng::SceneObject> advertButton;

    void LateUpdate() override;
};

}  // namespace content
