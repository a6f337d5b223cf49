/*
 * Packs pictures into one CPU-side image and mirrors it to a texture on demand. Adding a picture
 * copies its pixels and widens a band of changed rows; asking for the texture uploads that band
 * and empties it.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace ostov {

TextureAtlas::TextureAtlas(int size, int padding)
    : _size(std::max(size, 1)), _padding(std::max(padding, 0)), _pixels(_size, _size) {}

TextureAtlas::~TextureAtlas() = default;

// Padding counts towards the fit. In a 64-pixel atlas with padding 1, two pictures 31 wide and 10
// high fill the first shelf (32 + 32), a third starts a new one at y = 11, and one 64 wide is
// refused.
std::optional<AtlasRegion> TextureAtlas::Add(const Image& picture) {
  const int w = picture.Width() + _padding, h = picture.Height() + _padding;
  if (w > _size || h > _size) return std::nullopt;
  if (_shelfX + w > _size) {
    _shelfY += _shelfHeight;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + h > _size) return std::nullopt;
  const int x = _shelfX, y = _shelfY;
  _pixels.Blit(picture, x, y);
  _shelfX += w;
  _shelfHeight = std::max(_shelfHeight, h);
  // An empty band is replaced rather than widened, or it would stretch up to row 0.
  if (_dirtyFrom >= _dirtyTo) {
    _dirtyFrom = y;
    _dirtyTo = y + picture.Height();
  } else {
    _dirtyFrom = std::min(_dirtyFrom, y);
    _dirtyTo = std::max(_dirtyTo, y + picture.Height());
  }
  const float s = float(_size);
  return AtlasRegion{x, y, picture.Width(), picture.Height(),
                     Rect{float(x) / s, float(y) / s, float(picture.Width()) / s, float(picture.Height()) / s}};
}

void TextureAtlas::Clear() {
  _pixels = Image(_size, _size);
  _shelfX = _shelfY = _shelfHeight = 0;
  // Every row is marked, so the next upload also wipes the old pictures from the texture.
  _dirtyFrom = 0;
  _dirtyTo = _size;
}

const Texture& TextureAtlas::GetTexture() {
  if (_texture == nullptr) {
    _texture = std::make_unique<Texture>(_pixels);
  } else if (_dirtyFrom < _dirtyTo) {
    // Whole rows are contiguous in memory, so the changed band goes up in one call.
    _texture->Update(0, _dirtyFrom, _size, _dirtyTo - _dirtyFrom,
                     _pixels.Data() + std::size_t(_dirtyFrom) * std::size_t(_size) * 4);
  }
  _dirtyFrom = _dirtyTo = 0;
  return *_texture;
}

}  // namespace ostov
