#pragma once
// One greyscale image that holds every rasterised glyph, packed in shelves. It lives on the
// CPU; the renderer uploads it again whenever its revision changes.

#include <cstdint>
#include <vector>

namespace ostov {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int width = 1024, int height = 1024, int maxHeight = 4096);

  // Copies a `w` x `h` coverage bitmap in and returns its corner; false when even the
  // grown atlas has no room (the caller then starts over with Clear()).
  bool Insert(int w, int h, const uint8_t* pixels, int pitch, int& outX, int& outY);
  void Clear();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Coverage, one byte a pixel, rows top to bottom.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Grows by one at every change, so a texture knows when to upload again.
  uint64_t Revision() const { return revision_; }
  // An Insert failed since the last Clear().
  bool Full() const { return full_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  int width_;
  int height_;
  int maxHeight_;
  std::vector<uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  int nextY_ = 0;
  uint64_t revision_ = 1;
  bool full_ = false;
};

}  // namespace ostov
