#pragma once
// The painter that draws on the renderer's 2D canvas: shapes and pictures go straight
// through, text comes from the glyph atlas, uploaded as a texture whenever it grew.

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/painter.h"

namespace ostov {

class Canvas;
class GlyphAtlas;

class CanvasPainter : public Painter {
 public:
  explicit CanvasPainter(Canvas& canvas);
  ~CanvasPainter() override;

  // Finds the texture of a picture's resource path (null when there is none). The textures
  // must outlive the frame they are drawn in.
  void SetPictureSource(std::function<const Texture*(const std::string&)> source) { _pictures = std::move(source); }

  void FillRect(const Rect& rect, const Color& color, float radius) override;
  void FillGradient(const Rect& rect, const Color& top, const Color& bottom) override;
  void StrokeRect(const Rect& rect, float thickness, const Color& color, float radius) override;
  void DrawLine(Vec2 from, Vec2 to, float thickness, const Color& color) override;
  void FillCircle(Vec2 center, float radius, const Color& color) override;
  bool DrawPicture(const std::string& picture, const Rect& dest, const Color& tint, const Rect& uv) override;
  bool DrawRoundedPicture(const std::string& picture, const Rect& dest, const Color& tint, float radius) override;
  void DrawTexture(const Texture& texture, const Rect& dest, const Color& tint) override;
  Vec2 PictureSize(const std::string& picture) override;
  void DrawText(const TextLayout& layout, Font& font, Vec2 origin, const Color& color) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  void PushRotation(float degrees, Vec2 pivot) override;
  void PopTransform() override;

 private:
  // Brings the atlas texture up to date with the glyphs rasterised so far.
  void Upload(const GlyphAtlas& atlas);

  Canvas& _canvas;
  std::function<const Texture*(const std::string&)> _pictures;
  std::unique_ptr<Texture> _atlasTexture;
  const GlyphAtlas* _atlasSource = nullptr;
  uint64_t _atlasRevision = 0;
};

}  // namespace ostov
