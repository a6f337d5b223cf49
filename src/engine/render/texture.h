#pragma once
// Textures: colour pictures from RGBA pixels, and depth textures for shadow maps.

#include <cstdint>
#include <memory>

#include "engine/render/gl_object.h"

namespace ostov {

class Image;

// Mipmapped reads two mipmap levels and blends them; NearestMipmap only the nearer level, at half
// the cost on a software rasteriser, for fine detail whose step between levels does not show.
enum class TextureFilter { Nearest, Linear, Mipmapped, NearestMipmap };
enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::Clamp;
  // Anisotropic filtering up to this many samples where the driver has it (1: off). Ground seen
  // at a grazing angle through a scope stays sharp with it. A software rasteriser filters the
  // whole footprint, however large: the shader that reads such a picture keeps its uvs within it.
  float anisotropy = 1;
  // Only the picture's alpha is kept, in a quarter of the memory, and read as white of that
  // alpha: for a picture whose shader reads its alpha alone (a reticle's ink), or a tint's cover
  // (glyphs).
  bool alphaOnly = false;
};

enum class TextureFormat { Rgba8, Alpha8, Rgba16F, Depth24, Depth32F };

class Texture {
 public:
  // Rows of `rgba` run from the top of the picture. With the options' `alphaOnly`, `rgba` holds
  // one byte a pixel, the alpha alone.
  Texture(int width, int height, const std::uint8_t* rgba, const TextureOptions& options = {});
  explicit Texture(const Image& image, const TextureOptions& options = {});
  // Storage with no contents, for render targets and shadow maps.
  Texture(int width, int height, TextureFormat format, const TextureOptions& options = {});

  // Rewrites a region; rows of `rgba` (one byte a pixel where only alpha is kept) run from the
  // top. Mipmaps, if any, are rebuilt.
  void Update(int x, int y, int width, int height, const std::uint8_t* rgba);
  void Bind(int unit) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  TextureFormat Format() const { return _format; }
  std::uint32_t Name() const { return _texture.Name(); }
  // Pictures are stored with their top row first, so v = 0 is the top. A render target's
  // colour texture is drawn bottom row first: v = 0 is its bottom, and whoever draws it flips v.
  bool FlippedV() const { return _flippedV; }
  void SetFlippedV(bool flipped) { _flippedV = flipped; }

 private:
  void Create(const std::uint8_t* rgba, const TextureOptions& options);

  int _width = 0;
  int _height = 0;
  TextureFormat _format = TextureFormat::Rgba8;
  bool _mipmapped = false;
  bool _flippedV = false;
  GlObject _texture;
};

}  // namespace ostov
