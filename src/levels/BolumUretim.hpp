#pragma once

#include <memory>

#include "camera/CamJumpKontrol.hpp"
#include "platform/scene/Component.hpp"

namespace game {

// The level builder. Its stop list is the one the stage controller travels.
class BolumUretim : public eng::Component {
public:
    std::shared_ptr<DurakListesi> kameraPozisyonlariListesi = std::make_shared<DurakListesi>();
};

}  // namespace game
