#pragma once

#include "platform/scene/Ref.hpp"

namespace game {
class GameControl;
class ReklamScript;
class OdulluReklamScript;
}  // namespace game

namespace content {

struct ServiceObjects {
    eng::Ref<game::ReklamScript> reklam;
    eng::Ref<game::OdulluReklamScript> odulluReklam;
};

// The advert controllers of the level scene: one object carrying ReklamScript and
// OdulluReklamScript, configured from data/ads.json (a malformed file throws DataError naming
// it). The game controller, when given, gets its reference to the rewarded controller.
ServiceObjects AddServices(eng::Ref<game::GameControl> gc = {});

}  // namespace content
