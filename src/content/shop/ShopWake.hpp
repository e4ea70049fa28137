#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {

// Shows the shop's contents at the first frame, before any other Start (the screen controller
// sets the shop up in its Start), when the window was already active while the scene was
// built: the products then read their state once the whole scene is wired, whatever order it
// was built in.
class ShopWake : public eng::Component {
public:
    static constexpr int kExecutionOrder = -1000;

    eng::Ref<eng::SceneObject> contents;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Start() override;
};

}  // namespace content
