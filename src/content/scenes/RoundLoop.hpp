#pragma once

#include "platform/scene/Component.hpp"

namespace eng {
class Text;
}

namespace content {

// Until the level flow exists, a round on the roof ends by itself: once every enemy is down or
// one has reached the camera, a line says so and the roof starts again on a tap or after a
// few seconds, so a player in the window can keep playing.
class RoundLoop : public eng::Component {
public:
    eng::Ref<eng::Text> message;
    float tapAfter = 1.0f;      // real seconds before a tap restarts
    float restartAfter = 5.0f;  // real seconds before the roof restarts by itself

    void Update() override;

    // Adds the loop and its message to the scene being built.
    static eng::Ref<RoundLoop> Add();

private:
    bool sawEnemy_ = false;
    bool over_ = false;
    float overFor_ = 0.0f;
};

}  // namespace content
