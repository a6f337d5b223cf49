#pragma once
// Vectors, rotations and the few angle helpers every layer shares.
// World space is left-handed, y up, z forward. Euler angles are in degrees and
// apply z first, then x, then y: a positive x pitches down, a positive y turns right.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ostov {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using DVec3 = glm::dvec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kDegToRad = 0.0174532924F;
inline constexpr float kRadToDeg = 57.29578F;

// Rotation from Euler angles in degrees (z, then x, then y).
Quat QuatFromEuler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), that QuatFromEuler maps back to q.
Vec3 EulerFromQuat(const Quat& q);
// The rotation whose forward (+z) axis looks along `forward`, with `up` kept as near to up as it can.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// Angle between two directions in degrees, 0 to 180.
float AngleBetween(const Vec3& a, const Vec3& b);
// The shortest rotation that turns direction `from` onto direction `to` (about their cross
// product); identity when either is zero or they already agree, a half turn when they oppose.
Quat FromToRotation(const Vec3& from, const Vec3& to);

inline Vec3 Forward(const Quat& q) { return q * Vec3(0, 0, 1); }
inline Vec3 Up(const Quat& q) { return q * Vec3(0, 1, 0); }
inline Vec3 Right(const Quat& q) { return q * Vec3(1, 0, 0); }

}  // namespace ostov
