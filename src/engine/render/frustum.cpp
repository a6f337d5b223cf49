#include "engine/render/frustum.h"

#include <algorithm>

namespace ostov {

Frustum::Frustum(const Mat4& m) {
  // Rows of the matrix, combined: each plane is row 3 plus or minus another row.
  const Mat4 t = glm::transpose(m);
  _planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (auto& p : _planes) p /= glm::length(Vec3(p));
}

bool Frustum::Intersects(const Bounds& box) const {
  if (box.Empty()) return false;
  for (const auto& p : _planes) {
    // The corner furthest along the plane's normal.
    const Vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                   p.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(Vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

bool Frustum::Contains(const Bounds& box) const {
  if (box.Empty()) return false;
  for (const auto& p : _planes) {
    // The corner furthest against the plane's normal.
    const Vec3 near(p.x >= 0 ? box.min.x : box.max.x, p.y >= 0 ? box.min.y : box.max.y,
                    p.z >= 0 ? box.min.z : box.max.z);
    if (glm::dot(Vec3(p), near) + p.w < 0) return false;
  }
  return true;
}

bool Frustum::IntersectsSwept(const Bounds& box, const Vec3& sweep, float margin) const {
  if (box.Empty()) return false;
  for (const auto& p : _planes) {
    const Vec3 n(p);
    const Vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                   p.z >= 0 ? box.max.z : box.min.z);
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
