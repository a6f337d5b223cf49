/*
 * Turns a rifle, its scope and a zoom into the vertical scale of a projection matrix, and such a
 * scale back into an angle.
 */
#include "player/views/scope_projection.h"

#include <cmath>

namespace talvorek {

float MegaScaleFor(RiflesEnum rifle, ScopeEnum scope, bool hasScope, float current) {
  switch (rifle) {
    case RiflesEnum::None:
      return current;
    case RiflesEnum::VSSK:
      return 5;
    case RiflesEnum::ORSIS300:
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS338:
    case RiflesEnum::ORSIS264:
      if (!hasScope) return current;
      return scope == ScopeEnum::DedalDHF_3_12 ? 6.0F : 4.5F;
    default:
      return 4.5F;
  }
}

float ProjectionScale(float mainFieldOfView, float zoom, float megaScale) {
  // A 60 degree field, zoom 4 and factor 5 give 2 * 0.577 * 4 * 5 = 23.1, which FieldOfViewOfScale
  // turns into about 5 degrees.
  const double half = static_cast<double>(mainFieldOfView) * 0.5 * M_PI / 180.0;
  return static_cast<float>(2.0 * std::tan(half) * zoom * megaScale);
}

ostov::Mat4 WithProjectionScale(const ostov::Mat4& saved, float k, float aspect) {
  ostov::Mat4 m = saved;  // glm indexes [column][row]
  m[0][0] = k / aspect;
  m[0][1] = 0;
  m[1][0] = 0;
  m[1][1] = k;
  return m;
}

float FieldOfViewOfScale(float k) { return static_cast<float>(2.0 * std::atan(1.0 / k) * 180.0 / M_PI); }

}  // namespace talvorek
