#pragma once
// Lays a UTF-8 text out in a box: line breaks at spaces and between the parts of a word, keeping
// a number with its unit, alignment, line spacing and best fit. The result tells whether the
// text overflows its box and which characters the face lacks, so a scripted play can fail on
// either.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace ostov {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  Font* font = nullptr;
  float size = 24;  // px
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = true;
  float lineSpacing = 1;  // multiple of the face's line height, 0.5 .. 3
  // Best fit takes the largest whole size in [minSize, maxSize] px that fits the box; when even
  // minSize spills, the largest below it that fits, down to three fifths of minSize.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
};

struct LaidGlyph {
  char32_t codePoint = 0;
  Vec2 pen{0, 0};  // px from the box's top-left corner to the glyph's point on the baseline
};

struct TextLine {
  size_t first = 0;  // index into glyphs
  size_t count = 0;
  float width = 0;     // px, trailing spaces left out
  float baseline = 0;  // px from the box's top
  float left = 0;      // px from the box's left edge
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  std::vector<TextLine> lines;
  int pixelSize = 0;  // the size used, after best fit
  float ascender = 0;
  float lineHeight = 0;
  Vec2 extent{0, 0};  // px, the width of the widest line and the height of all lines
  bool overflowsWidth = false;
  bool overflowsHeight = false;
  std::u32string missing;  // characters the face lacks, each once, in order of appearance

  bool Overflows() const { return overflowsWidth || overflowsHeight; }
  // The text's own rectangle within the box: x, y, width, height in px.
  Vec4 Bounds() const;
};

// `box` is the width and height in px; a width of 0 or less means no width limit (and no
// wrapping), a height of 0 or less no height limit.
TextLayout LayoutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace ostov
