#pragma once

#include "platform/scene/Ref.hpp"
#include "platform/scene/Transform.hpp"

namespace content {

// Fills the shop window's panel (built by the start screen) with its tabs, product grid, buy and
// advert buttons and the preview of the weapon in use:
//
// panel
//   "Dukkan"                 Market (first, so it repairs the store before the products read it)
//     "Onizleme"             rays, glow, the picture of the weapon in use, its name
//     "Sekmeler"             "CommonTab" "RareTab" "EpicTab" (+ "EpicTask", the badge)
//     "CommonBolumu"         "common" grid of products (the default weapon first), buy and
//                            advert buttons
//     "RareBolumu"           "rare" grid, buy and advert buttons
//     "EpicBolumu"           "epic" grid, each product with its advert button, a hint
//     "Bloklayici"           inactive; swallows every tap while a random pick runs
//   "SilahStudyosu"          (scene root) the weapon pictures, drawn over the first frames
//
// The products read their stored state when the window is first shown, or at the first frame
// when it is shown already. Products are named after their weapon (their stored keys) and sit
// directly under the grid named like their rarity. When the panel lies under the screen controller,
// its epic and reward-bar product lists are filled from the catalogue.
void BuildShopContents(eng::Ref<eng::Transform> shopPanel);

}  // namespace content
