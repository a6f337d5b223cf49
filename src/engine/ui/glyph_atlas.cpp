/*
 * Packs bitmaps left to right on horizontal shelves, opens a new shelf below the last when none
 * suits, and doubles the image height up to its limit. Space is freed only by Clear, which voids
 * all places handed out before.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace ostov {

namespace {
constexpr int kPadding = 1;  // a blank pixel between glyphs keeps filtering from bleeding
}

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : _width(width), _height(height), _maxHeight(std::max(height, maxHeight)) {
  _pixels.assign(static_cast<size_t>(_width) * _height, 0);
}

bool GlyphAtlas::Insert(int w, int h, const uint8_t* pixels, int pitch, int& outX, int& outY) {
  // An empty bitmap, such as a space, succeeds without taking room or raising the revision.
  if (w <= 0 || h <= 0) {
    outX = outY = 0;
    return true;
  }
  const int pw = w + kPadding;
  const int ph = h + kPadding;
  if (pw > _width) {
    _full = true;
    return false;
  }
  Shelf* shelf = nullptr;
  for (auto& s : _shelves) {
    // A glyph goes on a shelf that fits it without wasting more than a third of its height.
    if (s.height >= ph && s.height <= ph + ph / 3 + 2 && s.x + pw <= _width) {
      shelf = &s;
      break;
    }
  }
  if (shelf == nullptr) {
    while (_nextY + ph > _height) {
      if (_height * 2 > _maxHeight) {
        _full = true;
        return false;
      }
      _height *= 2;
      // The width never changes, so rows keep their offsets and places already handed out stay
      // valid.
      _pixels.resize(static_cast<size_t>(_width) * _height, 0);
    }
    _shelves.push_back({_nextY, ph, 0});
    _nextY += ph;
    shelf = &_shelves.back();
  }
  outX = shelf->x;
  outY = shelf->y;
  shelf->x += pw;
  for (int row = 0; row < h; ++row) {
    std::memcpy(&_pixels[static_cast<size_t>(outY + row) * _width + outX],
                pixels + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<size_t>(w));
  }
  ++_revision;
  return true;
}

void GlyphAtlas::Clear() {
  std::fill(_pixels.begin(), _pixels.end(), 0);
  _shelves.clear();
  _nextY = 0;
  _full = false;
  ++_revision;
}

}  // namespace ostov
