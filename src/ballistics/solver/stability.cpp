/*
 * Converts the inputs to grains, calibres, feet per second and inches of mercury, then scales the
 * basic factor by the corrections asked for.
 */
#include "ballistics/solver/stability.h"

#include <cmath>

namespace talvorek {

double GetSG(double caliber, double length, double mass, double tvist, double bulletSpeed, double p, double t,
             bool isFtp, bool isFv) {
  const double grains = mass * 15.4324;
  const double l = length / 25.4 / caliber;
  const double tw = tvist / caliber;
  const double sg0 = 30 * grains / (tw * tw * (caliber * caliber * caliber) * l * (1 + l * l));
  const double fv = isFv ? std::pow(bulletSpeed / 0.3048 / 2800, 1.0 / 3.0) : 1;
  // 15 degrees C is 59 F, so the temperature ratio is 519 / 519 = 1.
  const double ftp = isFtp ? ((t * 1.8 + 32) + 460) / 519 * 29.92 / (p / 25.4) : 1;
  return sg0 * fv * ftp;
}

}  // namespace talvorek
