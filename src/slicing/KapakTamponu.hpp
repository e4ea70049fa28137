#pragma once

#include <vector>

#include "slicing/SiralamasiKolayN2.hpp"

namespace game {

// Working lists of one capping, kept between cuts so a cut allocates nothing once they have
// grown to the largest section seen.
struct KapakTamponu {
    std::vector<SiralamasiKolayN2> izdusum;  // projected cut points
    std::vector<SiralamasiKolayN2> sirali;   // sorted around the pivot and thinned
    std::vector<SiralamasiKolayN2> kabuk;    // hull corners
    std::vector<int> cokgenKoseleri;         // their positions in the cut-point list
};

}  // namespace game
