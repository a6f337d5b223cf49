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
  const float lf = glm::length(from);
  const float lt = glm::length(to);
  if (lf < 1e-12F || lt < 1e-12F) return Quat(1, 0, 0, 0);
  const Vec3 a = from / lf;
  const Vec3 b = to / lt;
  const float cosine = std::clamp(glm::dot(a, b), -1.0F, 1.0F);
  Vec3 axis = glm::cross(a, b);
  if (glm::length(axis) < 1e-7F) {
    if (cosine > 0) return Quat(1, 0, 0, 0);
    // Opposite: any axis square to `from` will do.
    axis = glm::cross(a, std::abs(a.x) < 0.9F ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
  }
  return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

}  // namespace ostov
