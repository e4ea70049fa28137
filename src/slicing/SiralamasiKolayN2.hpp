#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Types.hpp"

namespace game {

// A cut point projected into the cap's plane, ordered by its angle seen from the pivot.
struct SiralamasiKolayN2 {
    eng::Vec2 vector{0.0f};
    float angle = 0.0f;       // radians, atan2(dy, dx) from the pivot
    float distance = 0.0f;    // squared distance from the pivot
    std::int32_t indis = -1;  // position of the source cut point

    SiralamasiKolayN2() = default;
    SiralamasiKolayN2(float x, float y, std::int32_t ind) : vector(x, y), indis(ind) {}
    SiralamasiKolayN2(eng::Vec2 vektor, float aci, float mesafe, std::int32_t ind)
        : vector(vektor), angle(aci), distance(mesafe), indis(ind) {}

    // By angle only: 0 when the squared difference is zero in single precision, else its sign.
    int CompareTo(const SiralamasiKolayN2& other) const {
        const float delta = angle - other.angle;
        if (delta * delta == 0.0f) return 0;
        return delta > 0.0f ? 1 : (delta < 0.0f ? -1 : 0);
    }

    std::string ToString() const;
};

}  // namespace game
