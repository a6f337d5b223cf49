/*
 * Turns the stored stability factor into extra dispersion in separate bands: 1.35 gives -0.05, 1.5
 * gives 0 and 2.5 gives 0.5 / 9, about 0.056.
 */
#include "ballistics/cartridges/ammunition.h"

namespace talvorek {

double BaseAmmo::GetSgAccurasy() const {
  const double s = _sg;
  if (s <= 0) return 0;
  if (s >= 1.3 && s <= 1.6) return s <= 1.4 ? -0.05 : 0;
  if (s >= 1 && s < 1.3) return (s - 1) / 20;
  if (s > 0.5 && s < 1) return (1 - s) * 10;
  if (s > 1.6 && s <= 2) return (s - 1.6) / 10;
  if (s > 2 && s <= 3) return (s - 2) / 9;
  if (s > 3 && s <= 4) return (s - 3) / 7;
  if (s > 4) return (s - 3) / 5;
  return (1 - s) * 20;
}

}  // namespace talvorek
