#pragma once
// The six planes of a view, for throwing away what a camera cannot see.

#include <array>

#include "engine/assets/mesh_data.h"

namespace ostov {

class Frustum {
 public:
  // From a view-projection matrix with clip depth -1..1.
  explicit Frustum(const Mat4& viewProjection);
  // False only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& box) const;
  // True only when the whole box lies inside every plane.
  bool Contains(const Bounds& box) const;
  // Whether the box, moved along `sweep` by any part of it, can enter the volume: false only when
  // it lies more than `margin` outside one plane at both ends of its travel. A sun-map caster
  // whose shadow cannot fall inside the view fails it.
  bool IntersectsSwept(const Bounds& box, const Vec3& sweep, float margin) const;

 private:
  std::array<Vec4, 6> _planes;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

// The eight corners of the view volume of `viewProjection`, in world space.
std::array<Vec3, 8> FrustumCorners(const Mat4& viewProjection);

}  // namespace ostov
