#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace ostov {

namespace {
Quat AxisAngle(float degrees, const Vec3& axis) {
  // In left-handed axes the usual formula turns clockwise seen along the axis, as wanted.
  const float half = degrees * kDegToRad * 0.5F;
  return Quat(std::cos(half), axis * std::sin(half));
}

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0F);
  if (d < 0) d += 360.0F;
  if (d >= 360.0F) d = 0;
  return d;
}
}  // namespace

Quat QuatFromEuler(const Vec3& degrees) {
  const Quat qx = AxisAngle(degrees.x, Vec3(1, 0, 0));
  const Quat qy = AxisAngle(degrees.y, Vec3(0, 1, 0));
  const Quat qz = AxisAngle(degrees.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& q) {
  // Inverse of qy * qx * qz.
  const Vec3 f = q * Vec3(0, 0, 1);
  const Vec3 u = q * Vec3(0, 1, 0);
  const Vec3 r = q * Vec3(1, 0, 0);
  const float pitch = std::asin(std::clamp(-f.y, -1.0F, 1.0F));
  float yaw = 0;
  float roll = 0;
  if (std::abs(f.y) < 0.9999F) {
    yaw = std::atan2(f.x, f.z);
    roll = std::atan2(r.y, u.y);
  } else {
    yaw = std::atan2(-r.z, r.x);
  }
  return Vec3(Wrap360(pitch * kRadToDeg), Wrap360(yaw * kRadToDeg), Wrap360(roll * kRadToDeg));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-9F) return Quat(1, 0, 0, 0);
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6F) r = glm::cross(Vec3(0, 0, 1), f);
  if (glm::length(r) < 1e-6F) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la < 1e-12F || lb < 1e-12F) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0F, 1.0F)) * kRadToDeg;
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const double lf = glm::length(DVec3(from));
  const double lt = glm::length(DVec3(to));
  if (lf < 1e-12 || lt < 1e-12) return Quat(1, 0, 0, 0);
  const DVec3 a = DVec3(from) / lf;
  const DVec3 b = DVec3(to) / lt;
  const DVec3 half = a + b;
  if (glm::length(half) < 1e-9) {
    // Opposite: half a turn about any axis square to `from`.
    const DVec3 square = glm::normalize(glm::cross(a, std::abs(a.x) < 0.9 ? DVec3(1, 0, 0) : DVec3(0, 1, 0)));
    return Quat(0, float(square.x), float(square.y), float(square.z));
  }
  // The turn by twice the angle between `from` and the half-way direction: precise near both
  // ends, where an angle from acos is not.
  const DVec3 h = glm::normalize(half);
  const DVec3 axis = glm::cross(a, h);
  return glm::normalize(Quat(float(glm::dot(a, h)), float(axis.x), float(axis.y), float(axis.z)));
}

}  // namespace ostov
