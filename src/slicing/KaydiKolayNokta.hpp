#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Types.hpp"

namespace game {

// A vertex on its way into a side's vertex list: indis remembers where it was placed, so a
// vertex used by several triangles of one side is stored once. -1 = not placed yet.
struct KaydiKolayNokta {
    eng::Vec3 pos{0.0f};
    std::int32_t indis = -1;

    KaydiKolayNokta() = default;
    explicit KaydiKolayNokta(eng::Vec3 p) : pos(p) {}

    std::string ToString() const;  // for logs
};

}  // namespace game
