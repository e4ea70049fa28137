/*
 * Normalises the direction, so distances along the ray are true lengths.
 */
#include "platform/math/Ray.hpp"

#include "platform/math/MathUtil.hpp"

namespace eng {

Ray::Ray(Vec3 o, Vec3 d) : origin(o), direction(math::Normalized(d)) {}

}  // namespace eng
