#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"

namespace content {

// Gives its object's body a push every few seconds, so a spring hung from it keeps bouncing.
class SpringKick : public eng::Component {
public:
    eng::Vec3 impulse{0.0f, 4.0f, 0.0f};
    float every = 2.0f;

    void Update() override;

private:
    float wait_ = 0.8f;
};

}  // namespace content
