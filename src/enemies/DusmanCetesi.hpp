#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Sequence.hpp"

namespace game {

// The enemies of one stage. The list is shared: the aim and the stage controller hold this
// very list as their target list and see it shrink as enemies die.
using DusmanListesi = std::vector<eng::Ref<eng::SceneObject>>;

class DusmanCetesi : public eng::Component {
public:
    static constexpr float kSonAdamBekleme = 0.15f;
    static constexpr float kAdamBekleme = 0.05f;

    std::shared_ptr<DusmanListesi> dusmanlar = std::make_shared<DusmanListesi>();
    eng::Ref<eng::SceneObject> varil;
    eng::Ref<eng::SceneObject> rehine;

    void Start() override;

    void DusmanCetesiniHareketeGecir();
    eng::Sequence AdamKaldir(eng::Ref<eng::SceneObject> adam);

    // Drops entries whose object has gone from the scene: they can never die, and the stage
    // would never end.
    void KayiplariAyikla();
};

}  // namespace game
