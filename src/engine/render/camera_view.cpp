/*
 * Builds a camera's left-handed view and projection matrices, and reads magnification back from
 * the projection, so one set directly counts too.
 */
#include "engine/render/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace ostov {

Mat4 CameraView::View() const {
  const Vec3 forward = Forward(rotation);
  return glm::lookAtLH(position, position + forward, Up(rotation));
}

Mat4 CameraView::Projection(float aspect, float near, float far) const {
  aspect = std::max(aspect, 1e-4F);
  Mat4 p;
  if (projection) {
    p = *projection;
  } else {
    const float fov = std::clamp(fieldOfView, 0.1F, 179.0F) * kDegToRad;
    p = glm::perspectiveLH_NO(fov, aspect, near, far);
  }
  // Depth terms of a left-handed perspective with clip depth -1..1.
  p[2][2] = (far + near) / (far - near);
  // With near 1 and far 3 these terms are 2 and -3: distance 1 lands on -1, distance 3 on 1.
  p[3][2] = -2.0F * far * near / (far - near);
  p[2][3] = 1;
  p[3][3] = 0;
  return p;
}

float CameraView::Magnification(float aspect, float referenceFieldOfView) const {
  // For a 30 degree field against 60: tan 30 / tan 15, about 2.15.
  const float scale = Projection(aspect)[1][1];
  return scale * std::tan(referenceFieldOfView * kDegToRad * 0.5F);
}

}  // namespace ostov
