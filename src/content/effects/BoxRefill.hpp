#pragma once

#include <functional>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace content {

// Keeps a fresh box on the showcase pedestal: once the watched box is gone (sliced pieces are
// destroyed after a while) or has left the pedestal, a new one is made.
class BoxRefill : public eng::Component {
public:
    std::function<eng::Ref<eng::SceneObject>()> make;
    float checkEvery = 0.5f;
    float maxDrift = 0.6f;  // how far the box may wander before a new one is put up

    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::SceneObject> current_;
    eng::Vec3 home_{0.0f};
    float wait_ = 0.0f;
};

}  // namespace content
