#pragma once

#include "platform/scene/Component.hpp"

namespace game {

// A gentle pulse of its object's scale, about three times a second.
class TapToStart : public eng::Component {
public:
    static float Olcek(float zaman);  // the scale at a game-clock time

    void Update() override;
};

}  // namespace game
