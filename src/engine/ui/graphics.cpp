/*
 * Turns the settings of images and labels into painter calls. An image prefers its picture, then
 * the box of its state or style, then a plain fill; PaintBox draws the boxes. A label merges its
 * own settings with the theme's in StyleAt and hands the result to LayoutText, once for drawing in
 * LayoutFor and once for measuring in PreferredSize. Each keeps its last result while a string key
 * of text, box and style values stays the same, so a new setting that affects layout has to join
 * both keys.
 */
#include "engine/ui/graphics.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/utf8.h"

namespace ostov {

namespace {
Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

OSTOV_DESCRIBE(UiImage) {
  DescribeGraphic(type);
  type.Field("Picture", &UiImage::Picture);
  type.Field("Slice", &UiImage::Slice);
  type.Field("PreserveAspect", &UiImage::PreserveAspect);
  type.Field("FillAmount", &UiImage::FillAmount);
  type.Field("Radius", &UiImage::Radius);
}

OSTOV_DESCRIBE(RawImage) { DescribeGraphic(type); }

OSTOV_DESCRIBE(Label) {
  DescribeGraphic(type);
  type.Property("Text", &Label::Text, &Label::SetText);
  type.Field("Font", &Label::Font);
  type.Field("FontSize", &Label::FontSize);
  type.Field("Align", &Label::Align);
  type.Field("Wrap", &Label::Wrap);
  type.Field("BestFit", &Label::BestFit);
  type.Field("MinSize", &Label::MinSize);
  type.Field("LineSpacing", &Label::LineSpacing);
}

void PaintBox(Painter& painter, const BoxLook& box, const Rect& screen, const Color& tint, float scale) {
  if (!box.Picture.empty()) {
    // A look with a transparent Fill shows its picture in its own colours instead of hiding it; a
    // visible Fill recolours it.
    const Color c = Times(box.Fill.a > 0 ? box.Fill : Color::White(), tint);
    if (box.Slice != Vec4(0)) {
      painter.DrawSliced(box.Picture, screen, box.Slice, c, scale);
    } else {
      painter.DrawPicture(box.Picture, screen, c);
    }
    // A look with a picture ends here: its gradient and border are not drawn.
    return;
  }
  const float radius = box.Radius * scale;
  // The gradient call takes no radius, so a box with round corners falls through to the flat Fill.
  if (box.FillBottom.a > 0 && radius <= 0) {
    painter.FillGradient(screen, Times(box.Fill, tint), Times(box.FillBottom, tint));
  } else if (box.Fill.a > 0) {
    painter.FillRect(screen, Times(box.Fill, tint), radius);
  }
  // The border never gets thinner than one pixel: 2 units at a scale of 0.3 would be 0.6 and are
  // drawn as 1.
  if (box.BorderWidth > 0 && box.Border.a > 0)
    painter.StrokeRect(screen, std::max(1.0F, box.BorderWidth * scale), Times(box.Border, tint), radius);
}

void UiImage::Paint(Painter& painter, const Rect& screen, float scale) {
  Rect dest = screen;
  Rect uv{0, 0, 1, 1};
  const float fill = std::clamp(FillAmount, 0.0F, 1.0F);
  // The rectangle and the texture range shrink together, so a plain picture is cut off, not
  // squeezed: 200 px at 0.25 shows the left quarter in 50 px. A sliced picture gets only the
  // narrower rectangle.
  if (fill < 1) {
    dest.w *= fill;
    uv.w = fill;
    if (dest.Empty()) return;
  }
  if (!Picture.empty()) {
    // Color alone names the widget's own member here, so the type needs its namespace.
    const ostov::Color c = Resolved(ostov::Color::White());
    if (Slice != Vec4(0)) {
      painter.DrawSliced(Picture, dest, Slice, c, scale);
      return;
    }
    if (PreserveAspect) {
      const Vec2 size = painter.PictureSize(Picture);
      if (size.x > 0 && size.y > 0) {
        // The smaller ratio lets both sides fit: a 100 x 50 picture in 200 x 200 takes min(2, 4) =
        // 2, becomes 200 x 100 and starts 50 px down. A picture of unknown size fills the whole
        // rectangle.
        const float k = std::min(dest.w / size.x, dest.h / size.y);
        const Vec2 s = size * k;
        dest = {dest.x + (dest.w - s.x) * 0.5F, dest.y + (dest.h - s.y) * 0.5F, s.x, s.y};
      }
    }
    // DrawRoundedPicture takes no texture range, so a partly filled picture is drawn with square
    // corners.
    if (Radius > 0 && fill >= 1) {
      painter.DrawRoundedPicture(Picture, dest, c, Radius * scale);
    } else {
      painter.DrawPicture(Picture, dest, c, uv);
    }
    return;
  }
  const BoxLook* box = StateBox != nullptr ? StateBox : Theme::Shared().Box(Style);
  if (box != nullptr) {
    if (Radius > 0 && Radius != box->Radius) {
      // This image's own corners (a round fire button) over the style's.
      BoxLook rounded = *box;
      // Changes a copy, because the look itself may belong to the theme and serve other widgets.
      rounded.Radius = Radius;
      PaintBox(painter, rounded, dest, Color, scale);
    } else {
      PaintBox(painter, *box, dest, Color, scale);
    }
    return;
  }
  painter.FillRect(dest, Resolved(ostov::Color::White()), Radius * scale);
}

void RawImage::Paint(Painter& painter, const Rect& screen, float) {
  if (Texture != nullptr) painter.DrawTexture(*Texture, screen, Resolved(ostov::Color::White()));
}

void Label::SetText(const std::string& text) { _text = text; }

// Works on code points, since a letter may take several bytes in UTF-8. Characters outside the
// listed ranges pass unchanged, so é stays small.
std::string ToUpperText(const std::string& text) {
  std::u32string s = DecodeUtf8(text);
  for (char32_t& c : s) {
    if ((c >= U'a' && c <= U'z') || (c >= 0x430 && c <= 0x44F))  // a..z, а..я
      c -= 0x20;
    else if (c >= 0x450 && c <= 0x45F)
      c -= 0x50;  // ѐ..џ, with ё
  }
  return EncodeUtf8(s);
}

std::string Label::DisplayText() const { return Theme::Shared().Text(Style).Upper ? ToUpperText(_text) : _text; }

ostov::Font* Label::ResolvedFont() const {
  return FontLibrary::Shared().Find(Font.empty() ? Theme::Shared().Text(Style).Font : Font);
}

TextStyle Label::StyleAt(float scale) const {
  const TextLook& look = Theme::Shared().Text(Style);
  TextStyle s;
  s.font = ResolvedFont();
  const float size = FontSize > 0 ? FontSize : look.Size;
  // On a small screen a small text stops shrinking at the theme's floor, but never grows past
  // its size on the reference screen.
  const float least = Theme::Shared().MinTextPixels;
  // With a floor of 14 and a scale of 0.5, 20 units give 14 instead of 10, while 10 units give 10
  // instead of 5. At a scale of 2 the floor has no effect and 20 units give 40.
  auto pixels = [&](float units) { return std::max(units * scale, std::min(units, least)); };
  s.size = pixels(size);
  static constexpr HAlign kH[] = {HAlign::Left, HAlign::Center, HAlign::Right};
  static constexpr VAlign kV[] = {VAlign::Top, VAlign::Middle, VAlign::Bottom};
  const int a = static_cast<int>(Align);
  // Relies on TextAlign listing three columns for each of three rows: Left is 3, so 3 % 3 = 0
  // picks the left column and 3 / 3 = 1 the middle row. Reordering the enum breaks both tables.
  s.hAlign = kH[a % 3];
  s.vAlign = kV[a / 3];
  s.wrap = Wrap;
  s.lineSpacing = LineSpacing > 0 ? LineSpacing : look.LineSpacing;
  s.bestFit = BestFit;
  // MinSize is capped at the normal size, so the smallest size can't exceed the largest.
  s.minSize = pixels(std::min(MinSize, size));
  s.maxSize = s.size;
  return s;
}

const TextLayout& Label::LayoutFor(Vec2 box, float scale) {
  const TextStyle s = StyleAt(scale);
  const std::string text = DisplayText();
  const std::string key =
      fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", text, box.x, box.y, s.size, static_cast<const void*>(s.font),
                  static_cast<int>(Align), Wrap, BestFit, s.minSize, s.lineSpacing);
  if (key != _layoutKey) {
    _layout = LayoutText(text, s, box);
    const float scaled = (FontSize > 0 ? FontSize : Theme::Shared().Text(Style).Size) * scale;
    // For 20 units at a scale of 0.5 and a floor of 14, this first looks for a fit between 10 and
    // 14, then settles for 10 if the text still overflows.
    if (!BestFit && s.size > scaled && _layout.Overflows()) {
      // Lifted to the floor it no longer fits: as large as its box allows, and never smaller
      // than it would be without the floor.
      TextStyle fit = s;
      fit.bestFit = true;
      fit.minSize = scaled;
      _layout = LayoutText(text, fit, box);
      if (_layout.Overflows() || static_cast<float>(_layout.pixelSize) < scaled) {
        fit = s;
        fit.size = scaled;
        _layout = LayoutText(text, fit, box);
      }
    }
    _layoutKey = key;
  }
  return _layout;
}

Vec2 Label::PreferredSize(float width, float scale) {
  if (scale <= 0) scale = 1;
  TextStyle s = StyleAt(scale);
  // Measuring wants the natural size, not one shrunk to a box.
  s.bestFit = false;
  const std::string text = DisplayText();
  // Layouts ask every frame; the text is laid out again only when something it depends on changed.
  const std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}", text, width, scale, s.size,
                                      static_cast<const void*>(s.font), Wrap, s.lineSpacing);
  if (key != _preferredKey) {
    // Laid out in pixels and converted back: a width of 300 at a scale of 2 wraps at 600 px, and
    // an extent of 420 x 80 px returns as 210 x 40 units.
    _preferred = LayoutText(text, s, Vec2(width * scale, 0)).extent / scale;
    _preferredKey = key;
  }
  return _preferred;
}

void Label::Paint(Painter& painter, const Rect& screen, float scale) {
  // Done before the early return, so LastLayout is brought up to date even for an empty text; the
  // caret of an InputField reads it.
  const TextLayout& layout = LayoutFor(screen.Size(), scale);
  ostov::Font* font = ResolvedFont();
  if (font == nullptr || layout.glyphs.empty()) return;
  const TextLook& look = Theme::Shared().Text(Style);
  const ostov::Color color = Resolved(look.Color);
  if (look.Shadow.a > 0) {
    const float k = look.ShadowOffset * scale;
    // The shadow goes first to lie under the text and fades with it: alpha 0.5 on a label at 0.5
    // gives 0.25.
    painter.DrawText(layout, *font, screen.Min() + Vec2(k, k), look.Shadow.WithAlpha(look.Shadow.a * color.a));
  }
  painter.DrawText(layout, *font, screen.Min(), color);
}

}  // namespace ostov
