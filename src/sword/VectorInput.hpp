#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Sequence.hpp"

namespace game {

// A minimal swipe check: where a press and a release hit the scene, and a katana nudged from
// its standard place towards those points.
class VectorInput : public eng::Component {
public:
    static constexpr float kAdim = 0.1f;  // share of the way moved per frame

    eng::Vec3 baslangicPos{0.0f};
    eng::Vec3 bitisPos{0.0f};
    eng::Vec2 hareketDogrultu{0.0f};
    eng::Ref<eng::SceneObject> katana;
    eng::Ref<eng::SceneObject> katanaStandartPos;

    void Update() override;

private:
    eng::Sequence KilicHareketi();

    eng::SequenceHandle hareketi;
};

}  // namespace game
