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

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Coverage, one byte a pixel, rows top to bottom.
  const std::vector<uint8_t>& Pixels() const { return _pixels; }
  // Grows by one at every change, so a texture knows when to upload again.
  uint64_t Revision() const { return _revision; }
  // An Insert failed since the last Clear().
  bool Full() const { return _full; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  int _width;
  int _height;
  int _maxHeight;
  std::vector<uint8_t> _pixels;
  std::vector<Shelf> _shelves;
  int _nextY = 0;
  uint64_t _revision = 1;
  bool _full = false;
};

}  // namespace ostov
