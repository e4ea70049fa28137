#pragma once

#include "platform/scene/Component.hpp"

namespace game {

// The rewarded-advert controller. The game controller only keeps a reference to it; the
// advert flow itself comes with the advert subsystem.
class OdulluReklamScript : public eng::Component {};

}  // namespace game
