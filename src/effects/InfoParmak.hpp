#pragma once

#include "platform/scene/Component.hpp"
#include "platform/time/Sequence.hpp"

namespace eng {
class Collider;
}

namespace game {

// The tutorial finger, on a gang object: its enemies wear no armour, and when the camera's
// player object enters its trigger the screen's swipe hint shows for a few seconds.
class InfoParmak : public eng::Component {
public:
    void Start() override;
    void OnTriggerEnter(eng::Ref<eng::Collider> other) override;

private:
    eng::Sequence FingerAc();
};

}  // namespace game
