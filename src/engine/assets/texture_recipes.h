#pragma once
// Pictures from recipes: noise in two colours, checks, stripes, wood, ring targets, and
// icons and reticles drawn from SVG text. Noise pictures tile seamlessly.

#include <string>

#include "engine/assets/image.h"
#include "engine/assets/noise.h"

namespace ostov {

struct NoiseTexture {
  int size = 256;   // pixels per side
  float cells = 8;  // noise features across the picture (a whole number tiles)
  FractalNoise noise;
  Vec4 low{0, 0, 0, 1};   // colour where the noise is lowest (components 0..1)
  Vec4 high{1, 1, 1, 1};  // and highest
  float contrast = 1;     // above 1: harder transitions
  bool ridged = false;

  Image Make() const;
};

Image CheckerImage(int size, int cells, const Vec4& a, const Vec4& b);
// Horizontal stripes, `count` of each colour, from the top.
Image StripesImage(int size, int count, const Vec4& a, const Vec4& b);
// Rings of wood grain round the picture's left edge, distorted by noise.
Image WoodImage(int size, const Vec4& early, const Vec4& late, std::uint32_t seed = 7, float rings = 12);

// A round target: `rings` concentric rings on `paper`, the inner `blackRings` of them filled
// with `ink` (their lines then in paper colour). Edges are smoothed so that rings stay clean
// when mipmapped and seen small.
struct RingTarget {
  int size = 512;
  int rings = 10;
  int blackRings = 4;
  float lineWidth = 0.004F;  // of the picture's width
  Vec4 paper{0.95F, 0.94F, 0.9F, 1};
  Vec4 ink{0.05F, 0.05F, 0.05F, 1};

  Image Make() const;
};

// Draws SVG text at `width` x `height` pixels. The picture library draws paths, shapes and
// gradients, and silently leaves out clip paths, masks, filters, <use> and text. Empty, with
// an error in the log, when the text is no SVG.
Image SvgImage(const std::string& svg, int width, int height);

}  // namespace ostov
