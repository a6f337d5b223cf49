#pragma once
// What the landscape's plant recipes share: colours written as hex, the heat foliage shows a
// heat sight, and the material for swaying pictures cut out by their alpha. Only the world's
// own art files include this.

#include <memory>

#include "engine/base/math.h"

namespace ostov {

class Image;
class Material;

inline constexpr float kTau = 6.2831853F;
// What a heat sensor reads of leaves and needles in the night air: a little above open ground,
// which loses more of its warmth to the sky.
inline constexpr float kFoliageHeat = 0.15F;

inline Vec4 Rgb(unsigned hex, float alpha = 1) {
  return {float((hex >> 16) & 255) / 255, float((hex >> 8) & 255) / 255, float(hex & 255) / 255, alpha};
}

// Swaying, alpha-tested foliage showing `picture`.
std::shared_ptr<Material> PictureFoliage(Image picture, float cutoff, float sway);

}  // namespace ostov
