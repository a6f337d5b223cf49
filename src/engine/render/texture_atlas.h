#pragma once
// Many small pictures (glyphs, icons) packed into one texture, so that the canvas draws
// them in one batch. Packing needs no GL context; the texture is made or brought up to
// date when it is first asked for.

#include <memory>
#include <optional>

#include "engine/assets/image.h"
#include "engine/render/rect.h"

namespace ostov {

class Texture;

struct AtlasRegion {
  int x = 0, y = 0, width = 0, height = 0;  // pixels in the atlas
  Rect uv;                                  // the same in 0..1, for Canvas::DrawImage
};

class TextureAtlas {
 public:
  // `padding` empty pixels keep neighbours from bleeding into each other when filtered.
  explicit TextureAtlas(int size = 1024, int padding = 1);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Copies `picture` in. Nothing when it does not fit in the space left.
  std::optional<AtlasRegion> Add(const Image& picture);
  // Forgets every picture; the texture keeps its storage.
  void Clear();

  int Size() const { return _size; }
  const Image& Pixels() const { return _pixels; }
  // Needs a current GL context.
  const Texture& GetTexture();

 private:
  int _size;
  int _padding;
  Image _pixels;
  // Shelf packing: pictures fill rows left to right; a row is as tall as its tallest picture.
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
  // Rows that changed since the last upload, [from, to).
  int _dirtyFrom = 0;
  int _dirtyTo = 0;
  std::unique_ptr<Texture> _texture;
};

}  // namespace ostov
