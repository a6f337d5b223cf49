/*
 * Maps a quality level to settings, starting from the struct's defaults and overriding fields
 * level by level.
 */
#include "engine/render/quality.h"

#include <algorithm>

namespace ostov {

QualitySettings QualitySettings::ForLevel(int level) {
  QualitySettings q;
  // Clamped first, so 7 becomes 3 and -2 becomes 0; the default branch below is therefore level 3
  // alone.
  q.level = std::clamp(level, 0, 3);
  switch (q.level) {
    case 0:
      q.shadows = false;
      q.smoothEdges = false;
      q.detailScale = 1.6F;
      break;
    case 1:
      q.shadowMapSize = 1024;
      q.shadowDistance = 60;
      q.detailScale = 1.2F;
      break;
    case 2:
      q.shadowMapSize = 2048;
      q.shadowDistance = 90;
      q.richLighting = true;
      break;
    default:
      q.shadowMapSize = 2048;
      q.shadowDistance = 120;
      q.richLighting = true;
      q.samples = 4;
      q.detailScale = 0.8F;
      break;
  }
  return q;
}

}  // namespace ostov
