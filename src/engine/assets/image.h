#pragma once
// A picture in memory: 8-bit RGBA, rows top to bottom. Recipes draw into it, the renderer
// uploads it and reads screenshots back into it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace ostov {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba8 fill = {});

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width == 0 || _height == 0; }

  // Raw bytes, width * height * 4, row after row from the top.
  std::uint8_t* Data() { return _pixels.data(); }
  const std::uint8_t* Data() const { return _pixels.data(); }
  std::size_t ByteSize() const { return _pixels.size(); }
  // The alpha alone, one byte a pixel, in the same order.
  std::vector<std::uint8_t> Alpha() const;

  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 colour);
  // Components 0..1; values outside are clamped.
  void SetFloat(int x, int y, const Vec4& colour);
  Vec4 AtFloat(int x, int y) const;
  // Bilinear sample at u, v in 0..1 (clamped at the edges).
  Vec4 Sample(float u, float v) const;
  // The same with the picture repeating past its edges, as a tiling texture does.
  Vec4 SampleRepeating(float u, float v) const;

  // Copies `source` into this picture with its top-left corner at (x, y); what falls outside is cut.
  void Blit(const Image& source, int x, int y);
  void FlipVertically();
  // Every pixel fully covering: what a picture of the screen shows, whatever the drawing left in alpha.
  void MakeOpaque();

  // PNG files. SavePng returns false and logs when the file cannot be written.
  bool SavePng(const std::string& path) const;
  // An empty picture, and an error in the log, when the file is missing or is no picture.
  static Image LoadFile(const std::string& path);
  // Any format the picture library reads (PNG, SVG among them) from bytes in memory.
  static Image LoadBytes(const void* data, std::size_t size);

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _pixels;
};

}  // namespace ostov
