#pragma once

#include <string>

#include "platform/scene/Ref.hpp"
#include "ui/TumSilahlar.hpp"

namespace game {
class SilahSistem;
}

namespace content {

// The weapon in use as the shop stores it: the product key of each weapon holds 2 for the one
// in use (1 owned, 0 not).
class WeaponInUse {
public:
    // The stored weapon in use; the katana until one is chosen.
    static game::TumSilahlar Stored();
    // Owns and uses `weapon`, as buying and choosing it in the shop would: the one in use before
    // stays owned. Shows it at once on the scene's weapon display when there is one.
    static void Use(game::TumSilahlar weapon);
    // The scene's weapon display: the game controller's, else the first one in the scene (while
    // a scene is being built its components are not awake yet, the controller not set).
    static eng::Ref<game::SilahSistem> Display();
    // The weapons' names, comma separated (for messages).
    static std::string Names();
};

}  // namespace content
