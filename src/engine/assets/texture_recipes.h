#pragma once
// Pictures from recipes: noise in two colours, checks, stripes, wood, woven cloth, ring targets,
// and icons and reticles drawn from SVG text; and one picture laid over another. Noise and cloth
// tile seamlessly.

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

// Woven cloth: `threads` threads down the picture (the warp) crossed by as many across it (the
// weft), each going over two and under one, a step further along each row, so that the cloth
// shows the diagonal ribs of a twill (or over one and under one with `plain`). Each thread is
// round, darker at its edges and where it dips to cross the next, and has a shade of its own.
struct WeaveTexture {
  int size = 128;    // pixels per side
  int threads = 24;  // each way across the picture; rounded to whole repeats of the weave
  Vec4 warp{0.8F, 0.8F, 0.8F, 1};
  Vec4 weft{0.6F, 0.6F, 0.6F, 1};
  float shade = 0.12F;  // how far a thread's own shade strays from its colour, 0..1
  bool plain = false;
  std::uint32_t seed = 1;

  Image Make() const;
};

// `base` with every pixel multiplied by `layer`, the layer repeated `repeat` times across and
// down it (a picture that tiles lays over it without a seam).
Image MultiplyImage(const Image& base, const Image& layer, const Vec2& repeat = Vec2(1));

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
