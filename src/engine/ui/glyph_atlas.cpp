#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace ostov {

namespace {
constexpr int kPadding = 1;  // a blank pixel between glyphs keeps filtering from bleeding
}

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : width_(width), height_(height), maxHeight_(std::max(height, maxHeight)) {
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

bool GlyphAtlas::Insert(int w, int h, const uint8_t* pixels, int pitch, int& outX, int& outY) {
  if (w <= 0 || h <= 0) {
    outX = outY = 0;
    return true;
  }
  const int pw = w + kPadding;
  const int ph = h + kPadding;
  if (pw > width_) {
    full_ = true;
    return false;
  }
  Shelf* shelf = nullptr;
  for (auto& s : shelves_) {
    // A glyph goes on a shelf that fits it without wasting more than a third of its height.
    if (s.height >= ph && s.height <= ph + ph / 3 + 2 && s.x + pw <= width_) {
      shelf = &s;
      break;
    }
  }
  if (shelf == nullptr) {
    while (nextY_ + ph > height_) {
      if (height_ * 2 > maxHeight_) {
        full_ = true;
        return false;
      }
      height_ *= 2;
      pixels_.resize(static_cast<size_t>(width_) * height_, 0);
    }
    shelves_.push_back({nextY_, ph, 0});
    nextY_ += ph;
    shelf = &shelves_.back();
  }
  outX = shelf->x;
  outY = shelf->y;
  shelf->x += pw;
  for (int row = 0; row < h; ++row) {
    std::memcpy(&pixels_[static_cast<size_t>(outY + row) * width_ + outX],
                pixels + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<size_t>(w));
  }
  ++revision_;
  return true;
}

void GlyphAtlas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelves_.clear();
  nextY_ = 0;
  full_ = false;
  ++revision_;
}

}  // namespace ostov
