#pragma once

#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

namespace game {

// On each building template: its camera stops in travel order and the enemies it holds.
class BinaUretim : public eng::Component {
public:
    int dusmanAdet = 0;
    std::vector<eng::Ref<eng::Transform>> kameraPozisyonListesi;
};

}  // namespace game
