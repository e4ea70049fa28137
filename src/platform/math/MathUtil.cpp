#include "platform/math/MathUtil.hpp"

#include <algorithm>
#include <cmath>

namespace eng::math {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Below this a cross product or an orthogonal remainder is treated as "no direction".
constexpr float kTinyLength = 1e-6f;

// Double accumulation so tiny but non-zero float vectors neither underflow nor divide by zero.
double LengthOf(Vec3 v) {
    const double x = v.x, y = v.y, z = v.z;
    return std::sqrt(x * x + y * y + z * z);
}

// Any unit vector at right angles to the unit vector u.
Vec3 AnyPerpendicular(Vec3 u) {
    Vec3 p = glm::cross(u, kRight);
    if (glm::dot(p, p) < 1e-4f) p = glm::cross(u, kUp);
    return Normalized(p);
}

Quat NormalizedOrIdentity(Quat q) {
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    const double len = std::sqrt(w * w + x * x + y * y + z * z);
    if (!(len > 0.0) || !std::isfinite(len)) return kIdentity;
    return Quat(static_cast<float>(w / len), static_cast<float>(x / len),
                static_cast<float>(y / len), static_cast<float>(z / len));
}

float WrapDegrees(double degrees) {
    float r = Repeat(static_cast<float>(degrees), 360.0f);
    return r == 0.0f ? 0.0f : r;  // no -0
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    float d = glm::dot(a, b);
    if (d < 0.0f) {
        b = -b;
        d = -d;
    }
    if (d > 0.9995f) {
        // Nearly the same rotation: sin(theta) is too small to divide by safely.
        return NormalizedOrIdentity(a * (1.0f - t) + b * t);
    }
    const float theta = std::acos(std::min(d, 1.0f));
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return NormalizedOrIdentity(a * wa + b * wb);
}

}  // namespace

float Clamp01(float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    return t < 1.0f ? t : 1.0f;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
    if (!(length > 0.0f) || !std::isfinite(t) || !std::isfinite(length)) return 0.0f;
    float r = std::fmod(t, length);
    if (r < 0.0f) r += length;
    // A tiny negative input rounds up to exactly length after the add.
    return r >= length ? 0.0f : r;
}

float DeltaAngle(float from, float to) {
    float d = Repeat(to - from, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Equal(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < kEqualSquared;
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const float la = static_cast<float>(LengthOf(a));
    const float lb = static_cast<float>(LengthOf(b));
    // Without a direction at one end there is nothing to turn: plain lerp.
    if (la < kTinyLength || lb < kTinyLength) return Lerp(a, b, t);

    const Vec3 ua = a / la;
    const Vec3 ub = b / lb;
    const float length = la + (lb - la) * t;
    const float d = glm::dot(ua, ub);
    Vec3 w = ub - ua * d;  // part of ub at right angles to ua, pointing the way to turn
    const float wl = static_cast<float>(LengthOf(w));
    if (wl < kTinyLength) {
        if (d > 0.0f) return ua * length;
        w = AnyPerpendicular(ua);  // opposite: any turning plane will do
    } else {
        w /= wl;
    }
    const float theta = std::atan2(wl, d) * t;
    return (ua * std::cos(theta) + w * std::sin(theta)) * length;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 diff = target - current;
    const double dist = LengthOf(diff);
    if (dist <= maxDistance || dist == 0.0) return target;
    return current + diff * static_cast<float>(maxDistance / dist);
}

Vec3 Normalized(Vec3 v) {
    const double len = LengthOf(v);
    if (!(len > 0.0) || !std::isfinite(len)) return Vec3(0.0f);
    return Vec3(static_cast<float>(v.x / len), static_cast<float>(v.y / len),
                static_cast<float>(v.z / len));
}

float Angle(Vec3 from, Vec3 to) {
    // atan2 keeps precision for nearly parallel vectors, where acos(dot) does not.
    const float c = static_cast<float>(LengthOf(glm::cross(from, to)));
    const float d = glm::dot(from, to);
    if (c == 0.0f && d == 0.0f) return 0.0f;
    return static_cast<float>(std::atan2(c, d) * kRadToDeg);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float a = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -a : a;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) {
    const float nn = glm::dot(planeNormal, planeNormal);
    if (!(nn > 0.0f)) return v;
    return v - planeNormal * (glm::dot(v, planeNormal) / nn);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Color Lerp(Color a, Color b, float t) {
    return a + (b - a) * Clamp01(t);
}

Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quat Euler(float x, float y, float z) {
    const Quat qx = AngleAxis(x, kRight);
    const Quat qy = AngleAxis(y, kUp);
    const Quat qz = AngleAxis(z, kForward);
    return NormalizedOrIdentity(qy * qx * qz);
}

Vec3 ToEuler(Quat q) {
    q = NormalizedOrIdentity(q);
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    // x from the matrix Ry * Rx * Rz: row 1 is (cos x sin z, cos x cos z, -sin x). atan2 against
    // cos x needs no asin clamp and keeps its precision near the poles.
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double ax = std::atan2(-m12, std::sqrt(m10 * m10 + m11 * m11));
    // With half angles X, Y, Z the product gives w + x = (cos X + sin X) cos(Y - Z),
    // y - z = (cos X + sin X) sin(Y - Z), w - x = (cos X - sin X) cos(Y + Z),
    // y + z = (cos X - sin X) sin(Y + Z); both factors are >= 0 for x in [-90, 90]. For -q both
    // half-angle sums move by 180, which moves y by 360 and leaves z alone.
    // Near x = +-90 one pair shrinks to rounding noise, but then only the other combination of
    // y and z changes the rotation, so the noisy one costs no accuracy.
    const double diff = std::atan2(y - z, w + x);
    const double sum = std::atan2(y + z, w - x);
    double ay = sum + diff;
    double az = sum - diff;
    // Gimbal lock: y and z turn about the same axis. Put it all in y, as a reader would expect.
    constexpr double kLocked = 1e-6;
    if (std::hypot(w - x, y + z) < kLocked) {
        ay = 2.0 * diff;  // x = +90: only y - z matters
        az = 0.0;
    } else if (std::hypot(w + x, y - z) < kLocked) {
        ay = 2.0 * sum;  // x = -90: only y + z matters
        az = 0.0;
    }
    return Vec3(WrapDegrees(ax * kRadToDeg), WrapDegrees(ay * kRadToDeg),
                WrapDegrees(az * kRadToDeg));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 a = Normalized(axis);
    if (a == Vec3(0.0f) || !std::isfinite(degrees)) return kIdentity;
    return glm::angleAxis(static_cast<float>(degrees * kDegToRad), a);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = Normalized(forward);
    if (f == Vec3(0.0f)) return kIdentity;

    // Right = up x forward. When up is useless, fall back to the up a pitched camera would have
    // (f x right: -z when looking straight up, +z when looking straight down), then to world up.
    const Vec3 candidates[] = {up, glm::cross(f, kRight), kUp};
    Vec3 r(0.0f);
    for (Vec3 c : candidates) {
        if (!IsFinite(c)) continue;
        const Vec3 cr = glm::cross(Normalized(c), f);
        if (LengthOf(cr) > kTinyLength) {
            r = Normalized(cr);
            break;
        }
    }
    const Vec3 u = glm::cross(f, r);
    return NormalizedOrIdentity(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3(0.0f) || b == Vec3(0.0f)) return kIdentity;
    const float d = glm::dot(a, b);
    if (d < -1.0f + 1e-6f) {
        const Vec3 axis = AnyPerpendicular(a);
        return Quat(0.0f, axis.x, axis.y, axis.z);  // half a turn
    }
    // Half-way quaternion: (1 + cos t, sin t * axis) normalised is (cos t/2, sin t/2 * axis).
    const Vec3 c = glm::cross(a, b);
    return NormalizedOrIdentity(Quat(1.0f + d, c.x, c.y, c.z));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    if (glm::dot(a, b) < 0.0f) b = -b;
    return NormalizedOrIdentity(a * (1.0f - t) + b * t);
}

Quat Slerp(Quat a, Quat b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegrees >= angle) return NormalizedOrIdentity(to);
    if (!(maxDegrees > 0.0f)) return NormalizedOrIdentity(from);
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat r = glm::conjugate(a) * b;
    const double v = LengthOf(Vec3(r.x, r.y, r.z));
    const double w = std::fabs(static_cast<double>(r.w));
    if (v == 0.0 && w == 0.0) return 0.0f;
    return static_cast<float>(2.0 * std::atan2(v, w) * kRadToDeg);
}

Quat Inverse(Quat q) {
    const float n = glm::dot(q, q);
    if (!(n > 0.0f) || !std::isfinite(n)) return kIdentity;
    return glm::conjugate(q) / n;
}

}  // namespace eng::math
