#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// Turns its object, in its parent's space, towards `bakmaHedef` at `hiz` per real second.
class KilicHareket : public eng::Component {
public:
    eng::Ref<eng::SceneObject> bakmaHedef;
    float hiz = 5.0f;

    void FixedUpdate() override;

    // The turn step shared with KilicBaba: towards the rotation looking along `yon`, by the
    // real frame time times `hiz` (at most all the way), so slow motion does not slow it.
    static void YumusakDon(eng::Transform& t, eng::Vec3 yon, float hiz);
};

}  // namespace game
