#pragma once

#include <vector>

#include "platform/math/Types.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Prefab.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/time/Sequence.hpp"

namespace game {

// Stars that fly out of an interface element, spin, swell and fade; each one that dies is
// replaced, so `miktar` stars stay alive while the effect is enabled.
class YildizEfekt : public eng::Component {
public:
    eng::Prefab urunSablon;          // one star: an interface image
    eng::Vec2 uretimGenislik{0.0f};  // half-width and half-height of the spawn area
    float minHiz = 0.0f;
    float maxHiz = 0.0f;
    float scaleFark = 0.0f;
    float buyumeHizi = 0.0f;
    float hayatSuresi = 1.0f;
    int miktar = 0;
    float beklemeSure = 0.0f;
    std::vector<eng::Ref<eng::SceneObject>> liste;

    void OnEnable() override;
    void OnDisable() override;

    void EfektUret();

private:
    eng::Sequence Uretim();
    eng::Sequence Ucus(eng::Ref<eng::SceneObject> yildiz);

    eng::SequenceHandle uretim_;
};

}  // namespace game
