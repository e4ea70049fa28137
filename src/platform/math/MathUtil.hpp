#pragma once

#include "platform/math/Types.hpp"

namespace eng::math {

// Two vectors count as equal when the squared length of their difference is below this.
inline constexpr float kEqualSquared = 1e-10f;

float Clamp01(float t);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);  // clamped to [0, 1]; a == b gives 0
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);     // result in [0, length)
float DeltaAngle(float from, float to);  // shortest difference in degrees, in [-180, 180]
float LerpAngle(float a, float b, float t);

bool Equal(Vec3 a, Vec3 b);
Vec3 Lerp(Vec3 a, Vec3 b, float t);  // t clamped to [0, 1]
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t);
Vec3 Slerp(Vec3 a, Vec3 b, float t);  // turns by angle, length interpolated linearly
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 Normalized(Vec3 v);          // zero (or non-finite) vectors give zero
float Angle(Vec3 from, Vec3 to);  // degrees in [0, 180]
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);
bool IsFinite(Vec3 v);
Color Lerp(Color a, Color b, float t);

// Euler angles in degrees, applied z, then x, then y: q = qy * qx * qz.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
Vec3 ToEuler(Quat q);  // each angle in [0, 360)
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  // +z along forward; zero forward gives identity
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Lerp(Quat a, Quat b, float t);  // clamped, normalised, along the shorter arc
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);  // degrees in [0, 180]
Quat Inverse(Quat q);

}  // namespace eng::math
