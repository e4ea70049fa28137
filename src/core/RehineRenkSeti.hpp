#pragma once

#include <memory>

#include "platform/render/Material.hpp"

namespace game {

// One colour set a hostage can wear.
struct RehineRenkSeti {
    std::shared_ptr<eng::Material> giysiMat;  // clothes
    std::shared_ptr<eng::Material> sacMat;    // hair
};

}  // namespace game
