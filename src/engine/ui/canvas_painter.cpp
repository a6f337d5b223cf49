/*
 * Forwards shapes, pictures, clips and transforms to the canvas, and turns laid-out text into one
 * textured quad per visible glyph. Pictures are looked up by name through the SetPictureSource
 * callback on each call and not kept. Text shares a single atlas texture, which Upload refreshes
 * when the font's atlas or its revision differs from the last one seen.
 */
#include "engine/ui/canvas_painter.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace ostov {

CanvasPainter::CanvasPainter(Canvas& canvas) : _canvas(canvas) {}
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::FillRect(const Rect& rect, const Color& color, float radius) {
  if (radius > 0) {
    _canvas.FillRoundedRect(rect, radius, color);
  } else {
    _canvas.FillRect(rect, color);
  }
}

void CanvasPainter::FillGradient(const Rect& rect, const Color& top, const Color& bottom) {
  _canvas.FillRectGradient(rect, top, top, bottom, bottom);
}

void CanvasPainter::StrokeRect(const Rect& rect, float thickness, const Color& color, float radius) {
  _canvas.StrokeRoundedRect(rect, radius, thickness, color);
}

void CanvasPainter::DrawLine(Vec2 from, Vec2 to, float thickness, const Color& color) {
  _canvas.DrawLine(from, to, thickness, color);
}

void CanvasPainter::FillCircle(Vec2 center, float radius, const Color& color) {
  _canvas.FillCircle(center, radius, color);
}

bool CanvasPainter::DrawPicture(const std::string& picture, const Rect& dest, const Color& tint, const Rect& uv) {
  // With no source set, each picture counts as missing; false tells the caller that nothing was
  // drawn.
  const Texture* texture = _pictures ? _pictures(picture) : nullptr;
  if (texture == nullptr) return false;
  _canvas.DrawImage(*texture, dest, tint, uv);
  return true;
}

bool CanvasPainter::DrawRoundedPicture(const std::string& picture, const Rect& dest, const Color& tint, float radius) {
  const Texture* texture = _pictures ? _pictures(picture) : nullptr;
  if (texture == nullptr) return false;
  // The full picture is used here, unlike in DrawPicture, where the caller chooses the part
  // through uv.
  _canvas.DrawImage(*texture, dest, tint, {0, 0, 1, 1}, radius);
  return true;
}

void CanvasPainter::DrawTexture(const Texture& texture, const Rect& dest, const Color& tint) {
  // A render target's picture is stored bottom row first.
  const Rect uv = texture.FlippedV() ? Rect{0, 1, 1, -1} : Rect{0, 0, 1, 1};
  _canvas.DrawImage(texture, dest, tint, uv);
}

Vec2 CanvasPainter::PictureSize(const std::string& picture) {
  const Texture* texture = _pictures ? _pictures(picture) : nullptr;
  if (texture == nullptr) return Vec2(0);
  return Vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
}

void CanvasPainter::Upload(const GlyphAtlas& atlas) {
  // The source is compared as well as the revision, since the atlases of two fonts may be at the
  // same revision number. The stored pointer is only compared, never read through.
  if (&atlas == _atlasSource && atlas.Revision() == _atlasRevision && _atlasTexture) return;
  const int w = atlas.Width(), h = atlas.Height();
  // White glyphs whose alpha is their coverage, so the canvas tints them like any picture.
  const auto& coverage = atlas.Pixels();
  if (_atlasTexture && _atlasTexture->Width() == w && _atlasTexture->Height() == h) {
    _atlasTexture->Update(0, 0, w, h, coverage.data());
  } else {
    // Quads already gathered refer to the old texture: draw them before it goes.
    _canvas.Flush();
    _atlasTexture = std::make_unique<Texture>(w, h, coverage.data(), TextureOptions{.alphaOnly = true});
  }
  _atlasSource = &atlas;
  _atlasRevision = atlas.Revision();
}

void CanvasPainter::DrawText(const TextLayout& layout, Font& font, Vec2 origin, const Color& color) {
  // Rasterise first, upload once, then draw: the atlas may grow while glyphs are added.
  std::vector<const AtlasGlyph*> glyphs;
  glyphs.reserve(layout.glyphs.size());
  // A null glyph is kept in the list so that index i means the same glyph here and in
  // layout.glyphs.
  for (const LaidGlyph& g : layout.glyphs) glyphs.push_back(font.Glyph(g.codePoint, layout.pixelSize));
  const GlyphAtlas& atlas = font.Atlas();
  Upload(atlas);
  // Read after the loop above, since the atlas may have grown and the texture coordinates depend
  // on its final size.
  const float aw = static_cast<float>(atlas.Width()), ah = static_cast<float>(atlas.Height());
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const AtlasGlyph* g = glyphs[i];
    // Glyphs without pixels have nothing to draw; the spacing is already in the pens of the
    // layout.
    if (g == nullptr || g->width == 0) continue;
    const Vec2 pen = origin + layout.glyphs[i].pen;
    // Whole pixels keep hinted glyphs sharp.
    const Rect dest{std::round(pen.x + g->left), std::round(pen.y - g->top), static_cast<float>(g->width),
                    static_cast<float>(g->height)};
    // Atlas pixels become fractions: in a 256 by 128 atlas, a glyph at 64, 32 of size 16 by 8
    // gives 0.25, 0.25, 0.0625, 0.0625.
    const Rect uv{static_cast<float>(g->x) / aw, static_cast<float>(g->y) / ah, static_cast<float>(g->width) / aw,
                  static_cast<float>(g->height) / ah};
    _canvas.DrawImage(*_atlasTexture, dest, color, uv);
  }
}

void CanvasPainter::PushClip(const Rect& rect) { _canvas.PushClip(rect); }
void CanvasPainter::PopClip() { _canvas.PopClip(); }

void CanvasPainter::PushRotation(float degrees, Vec2 pivot) {
  _canvas.PushTransform(Transform2D::RotationAbout(degrees, pivot));
}
void CanvasPainter::PopTransform() { _canvas.PopTransform(); }

}  // namespace ostov
