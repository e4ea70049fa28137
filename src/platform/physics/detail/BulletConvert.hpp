/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, component by
 * component, and tests Bullet values for NaN and infinity.
 */
#pragma once

// Conversions between the engine's maths types and Bullet's. Only physics sources include this.
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/math/Types.hpp"

namespace eng::detail {

inline btVector3 ToBt(Vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vec3 ToVec(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
// Bullet's constructor takes w last while Quat's takes it first, so the order differs between this
// and ToQuat.
inline btQuaternion ToBt(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(Vec3 position, Quat rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

inline bool Finite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}
inline bool Finite(const btQuaternion& q) {
    return std::isfinite(q.x()) && std::isfinite(q.y()) && std::isfinite(q.z()) &&
           std::isfinite(q.w());
}
// The basis is checked through the quaternion derived from it, not entry by entry.
inline bool Finite(const btTransform& t) {
    return Finite(t.getOrigin()) && Finite(t.getRotation());
}

}  // namespace eng::detail
