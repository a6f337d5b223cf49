#include "engine/render/frustum.h"

#include <algorithm>

namespace ostov {

Frustum::Frustum(const Mat4& m) {
  // Rows of the matrix, combined: each plane is row 3 plus or minus another row.
  const Mat4 t = glm::transpose(m);
  _planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (auto& p : _planes) p /= glm::length(Vec3(p));
}

namespace {
// The corner of a box furthest along a plane's normal, or against it.
Vec3 Corner(const Bounds& box, const Vec4& p, bool along) {
  const Vec3& hi = along ? box.max : box.min;
  const Vec3& lo = along ? box.min : box.max;
  return {p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z};
}
}  // namespace

bool Frustum::Intersects(const Bounds& box) const {
  if (box.Empty()) return false;
  for (const auto& p : _planes)
    if (glm::dot(Vec3(p), Corner(box, p, true)) + p.w < 0) return false;
  return true;
}

bool Frustum::Contains(const Bounds& box) const {
  if (box.Empty()) return false;
  for (const auto& p : _planes)
    if (glm::dot(Vec3(p), Corner(box, p, false)) + p.w < 0) return false;
  return true;
}

bool Frustum::IntersectsSwept(const Bounds& box, const Vec3& sweep, float margin) const {
  if (box.Empty()) return false;
  for (const auto& p : _planes) {
    const Vec3 n(p);
    const Vec3 far = Corner(box, p, true);
    // The distance is linear along the travel: its largest value is at one end.
    const float start = glm::dot(n, far) + p.w;
    if (std::max(start, start + glm::dot(n, sweep)) < -margin) return false;
  }
  return true;
}

std::array<Vec3, 8> FrustumCorners(const Mat4& viewProjection) {
  const Mat4 inverse = glm::inverse(viewProjection);
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec4 ndc((i & 1) != 0 ? 1.0F : -1.0F, (i & 2) != 0 ? 1.0F : -1.0F, (i & 4) != 0 ? 1.0F : -1.0F, 1.0F);
    const Vec4 w = inverse * ndc;
    corners[std::size_t(i)] = Vec3(w) / w.w;
  }
  return corners;
}

}  // namespace ostov
