#include "slicing/SiralamasiKolayN2.hpp"

#include <cstdio>

namespace game {

std::string SiralamasiKolayN2::ToString() const {
    // Room for the widest finite floats in fixed notation (43 characters each).
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", vector.x, vector.y);
    return text;
}

}  // namespace game
