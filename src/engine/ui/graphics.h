#pragma once
// The drawing widgets: UiImage (a picture, sliced or whole, or a themed box), RawImage (a
// texture made by code) and Label (wrapped text).

#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget.h"

namespace ostov {

class Font;
class Texture;

class UiImage : public Graphic {
 public:
  OSTOV_COMPONENT(UiImage)
  std::string Picture;          // resource path; empty: the style's box or a plain fill
  Vec4 Slice{0, 0, 0, 0};       // nine-slice borders in picture pixels: left, top, right, bottom
  bool PreserveAspect = false;  // fit the picture inside without stretching it
  float FillAmount = 1;         // 0..1 of the width drawn, from the left (progress bars)
  float Radius = 0;             // reference units: the corners of a plain fill or a whole picture

  // The box a Selectable chose for its state; null: the style's own.
  const BoxLook* StateBox = nullptr;

  void Paint(Painter& painter, const Rect& screen, float scale) override;
};

// A box drawn in a theme look, shared by images and the modal backdrop.
void PaintBox(Painter& painter, const BoxLook& box, const Rect& screen, const Color& tint, float scale);

class RawImage : public Graphic {
 public:
  OSTOV_COMPONENT(RawImage)
  const ostov::Texture* Texture = nullptr;  // set by code; not owned
  void Paint(Painter& painter, const Rect& screen, float scale) override;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Label : public Graphic {
 public:
  OSTOV_COMPONENT(Label)
  Label() { RaycastTarget = false; }

  const std::string& Text() const { return _text; }
  void SetText(const std::string& text);
  std::string Font;    // a font name of the theme; empty: the style's
  float FontSize = 0;  // reference units; 0: the style's
  TextAlign Align = TextAlign::TopLeft;
  bool Wrap = true;
  bool BestFit = false;   // shrink to fit, down to MinSize
  float MinSize = 10;     // reference units
  float LineSpacing = 0;  // multiple of the line height; 0: the style's

  // The laid-out text for a box of `box` px at `scale` px per reference unit (cached).
  const TextLayout& LayoutFor(Vec2 box, float scale);
  // The last layout drawn or measured.
  const TextLayout& LastLayout() const { return _layout; }
  // The text as drawn (in capitals when the style says so).
  std::string DisplayText() const;
  ostov::Font* ResolvedFont() const;
  // The size it needs, in reference units, when `width` (reference units, 0: unlimited) is given,
  // laid out as it is drawn at `scale` pixels to the unit (type is set to whole pixels).
  Vec2 PreferredSize(float width, float scale = 1);

  void Paint(Painter& painter, const Rect& screen, float scale) override;

 private:
  TextStyle StyleAt(float scale) const;
  std::string _text;
  TextLayout _layout;
  std::string _layoutKey;
  Vec2 _preferred{0};  // the last PreferredSize, for the text, width and scale of its key
  std::string _preferredKey;
};

std::string ToUpperText(const std::string& text);

}  // namespace ostov
