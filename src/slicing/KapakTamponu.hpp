#pragma once

#include <cstdint>
#include <vector>

#include "slicing/SiralamasiKolayN2.hpp"

namespace game {

// The sort key of a projected cut point around the section's centre, in double precision so
// that nearly collinear points of long, thin sections still come in their true order.
struct AciAnahtari {
    double aci;   // grows with the angle, 0 up to 4 around the circle
    double uzak;  // squared distance from the centre
    int sira;     // position in the list being sorted
};

// One slot of the table that links the section's segments where they meet: an exact position
// and the cut points found there (two on a simple ring, four where it touches itself).
struct HalkaGozu {
    std::uint32_t x = 0, y = 0, z = 0;
    std::uint32_t damga = 0;  // the capping that filled it; older slots count as empty
    int sayi = 0;
    int uclar[4] = {-1, -1, -1, -1};
};

// Working lists of one capping, kept between cuts so a cut allocates nothing once they have
// grown to the largest section seen.
struct KapakTamponu {
    std::vector<SiralamasiKolayN2> izdusum;  // projected cut points
    std::vector<SiralamasiKolayN2> sirali;   // sorted around the centre and thinned
    std::vector<SiralamasiKolayN2> kabuk;    // the rim: hull corners and the points on its edges
    std::vector<AciAnahtari> anahtarlar;     // sort keys
    std::vector<HalkaGozu> halkaTablosu;     // segment ends by position
    std::uint32_t halkaDamgasi = 0;
    std::vector<std::uint64_t> halkaDolu;  // one bit per slot filled by this capping
    std::vector<int> halkaSonraki;         // per segment end, the segment that follows
    std::vector<int> halkaNo;              // per segment start, the ring it is on
    std::vector<int> cokgenKoseleri;       // the fan's corners, positions in the cut-point list
};

}  // namespace game
