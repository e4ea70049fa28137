#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace game {

// The weapon display on the katana: which weapon object is shown and its power-up effects.
class SilahSistem : public eng::Component {
public:
    eng::Ref<eng::SceneObject> seciliSilah;  // the weapon object shown now

    // First child of the shown weapon: the single-throw glow.
    void SilahTekAtmaEfektiniAc();
    // Second child of the shown weapon: the multi-cut glow.
    void SilahCokluKesimEfektiniAc();

private:
    void EfektAc(int cocukNo);
};

}  // namespace game
