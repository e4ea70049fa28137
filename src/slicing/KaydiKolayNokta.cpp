#include "slicing/KaydiKolayNokta.hpp"

#include <cstdio>

namespace game {

std::string KaydiKolayNokta::ToString() const {
    // Room for the widest finite floats in fixed notation (43 characters each) and any index.
    char text[160];
    std::snprintf(text, sizeof text, "\n%d::(%.2f, %.2f, %.2f)", indis, pos.x, pos.y, pos.z);
    return text;
}

}  // namespace game
