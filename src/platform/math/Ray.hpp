#pragma once

#include "platform/math/Types.hpp"

namespace eng {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    Ray() = default;
    Ray(Vec3 o, Vec3 d);  // normalises d; a zero d stays zero
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
