#include "slicing/SiralamasiKolayN2.hpp"

#include <cstdio>

namespace game {

std::string SiralamasiKolayN2::ToString() const {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", vector.x, vector.y);
    return text;
}

}  // namespace game
