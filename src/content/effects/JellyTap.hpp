#pragma once

#include "platform/scene/Component.hpp"

namespace content {

// Restarts the jelly wobble of its object when a tap lands on it.
class JellyTap : public eng::Component {
public:
    void Update() override;
};

}  // namespace content
