#pragma once

#include <cmath>

#include "platform/math/Types.hpp"

namespace eng::ui {

// The interface is flat: a point (x, y, 0) of an element maps through the x, y columns and the
// translation of its matrix.
inline Vec2 Project(const Mat4& m, Vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

// Inverse of Project; false when the element is squashed to a line or a point (scale 0).
inline bool Unproject(const Mat4& m, Vec2 p, Vec2& out) {
    float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    float det = a * d - b * c;
    if (!(std::abs(det) > 1e-12f)) return false;
    Vec2 q = p - Vec2(m[3][0], m[3][1]);
    out = {(d * q.x - b * q.y) / det, (a * q.y - c * q.x) / det};
    return true;
}

}  // namespace eng::ui
