#pragma once

#include "platform/scene/Ref.hpp"
#include "platform/scene/SceneObject.hpp"

namespace eng {
class MeshFilter;
}

namespace game {

// One object the katana cuts during its flight, once the blade has passed its nearest point.
struct KesilecekUrun {
    eng::Ref<eng::SceneObject> urun;
    eng::Ref<eng::MeshFilter> meshRender;
    float uzaklik = 1000.0f;
    bool zirhMi = false;
};

}  // namespace game
