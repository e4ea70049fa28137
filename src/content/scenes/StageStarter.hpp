#pragma once

#include "platform/scene/Component.hpp"

namespace game {
class DusmanCetesi;
}

namespace content {

// Sets the roof's gang moving a moment after the scene starts, as the stage controller does
// when the camera lands at a stop: the aim and the stage camera take the gang's list, the aim
// faces (and wakes) the nearest enemy, and the others start after their own short delays.
class StageStarter : public eng::Component {
public:
    eng::Ref<game::DusmanCetesi> cete;
    float gecikme = 1.0f;  // seconds of game time; negative: only when called
    bool basladi = false;

    void Start() override;

    void CeteyiBaslat();
};

}  // namespace content
