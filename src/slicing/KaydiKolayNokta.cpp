#include "slicing/KaydiKolayNokta.hpp"

#include <cstdio>

namespace game {

std::string KaydiKolayNokta::ToString() const {
    char text[96];
    std::snprintf(text, sizeof text, "\n%d::(%.2f, %.2f, %.2f)", indis, pos.x, pos.y, pos.z);
    return text;
}

}  // namespace game
