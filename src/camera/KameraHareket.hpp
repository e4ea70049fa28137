#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// The stage camera's slow-motion switch: time slows while enemies are near, and every nearby
// living enemy gets a matching torque. The approach to a stage is driven elsewhere for now.
class KameraHareket : public eng::Component {
public:
    using DusmanListesi = std::vector<eng::Ref<eng::SceneObject>>;

    static eng::Ref<KameraHareket> kh;

    float timeScale = 0.3f;
    // The camera is flying to a new place: the hand-held blade cuts nothing meanwhile.
    bool yeniMekan = false;
    // The nearby enemies: the aim's target list (the gang's own list).
    std::shared_ptr<DusmanListesi> yakindakiler = std::make_shared<DusmanListesi>();

    void Awake() override;

    void OyunuYavaslat();
    void OyunNormalHiz();

private:
    void AdamlaraKuvvetAta(float carpan);
};

}  // namespace game
