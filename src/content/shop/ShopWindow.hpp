#pragma once

#include "platform/scene/Ref.hpp"
#include "platform/scene/Transform.hpp"

namespace content {

// Fills the shop window's panel (built by the start screen) with its tabs, product grid, buy and
// advert buttons and the preview of the weapon in use.
void BuildShopContents(eng::Ref<eng::Transform> shopPanel);

}  // namespace content
