#pragma once
// What widgets draw with, in screen pixels (origin top-left, y down). The renderer's canvas
// stands behind it in the game; without a GL context a recording painter stands in, so
// layout and custom drawing run (and can be tested) with no screen. A component that wants
// its own immediate-mode drawing implements ImmediateDrawer.

#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/ui/rect.h"

namespace ostov {

class Font;
class Texture;
struct TextLayout;

// A picture's nine-slice borders in picture pixels: left, top, right, bottom.
using SliceBorders = Vec4;

class Painter {
 public:
  virtual ~Painter() = default;
  virtual void FillRect(const Rect& rect, const Color& color, float radius = 0) = 0;
  virtual void FillGradient(const Rect& rect, const Color& top, const Color& bottom) = 0;
  virtual void StrokeRect(const Rect& rect, float thickness, const Color& color, float radius = 0) = 0;
  virtual void DrawLine(Vec2 from, Vec2 to, float thickness, const Color& color) = 0;
  virtual void FillCircle(Vec2 center, float radius, const Color& color) = 0;
  // A picture by resource path; `uv` picks a part of it (0..1). False when there is no such picture.
  virtual bool DrawPicture(const std::string& picture, const Rect& dest, const Color& tint,
                           const Rect& uv = {0, 0, 1, 1}) = 0;
  // The same with its corners rounded by `radius` pixels (half the size makes a disc). A painter
  // that can't cut corners draws the picture square.
  virtual bool DrawRoundedPicture(const std::string& picture, const Rect& dest, const Color& tint, float radius) {
    (void)radius;
    return DrawPicture(picture, dest, tint);
  }
  // A texture made by code (a render target's picture).
  virtual void DrawTexture(const Texture& texture, const Rect& dest, const Color& tint) = 0;
  // The size of a picture in pixels; zero when it can't be found.
  virtual Vec2 PictureSize(const std::string& picture) = 0;
  // Glyphs laid out by LayoutText, with the box's top-left corner at `origin`.
  virtual void DrawText(const TextLayout& layout, Font& font, Vec2 origin, const Color& color) = 0;
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
  // Later drawing turns by `degrees` (clockwise on screen) about `pivot`.
  virtual void PushRotation(float degrees, Vec2 pivot) = 0;
  virtual void PopTransform() = 0;

  // A picture cut in nine: the corners keep their size, the edges and middle stretch.
  void DrawSliced(const std::string& picture, const Rect& dest, const SliceBorders& borders, const Color& tint,
                  float borderScale = 1);
};

// A component that draws for itself every drawing pass, in its widget's place among the widgets
// of its canvas (after the rest of the canvas when its object has no rect of its own).
class ImmediateDrawer {
 public:
  virtual ~ImmediateDrawer() = default;
  virtual void OnDrawGui(Painter& painter) = 0;
};

}  // namespace ostov
