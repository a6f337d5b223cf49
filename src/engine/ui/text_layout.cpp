#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace ostov {

namespace {

// Half a pixel of slack: a line that is wider by rounding alone does not overflow.
constexpr float kSlack = 0.5F;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// A line may end after a hyphen or a dash that joins two parts of a word ("северо-западный");
// one that opens a number ("-5") stays with it.
bool BreaksAfter(const std::u32string& s, size_t i, size_t start) {
  const char32_t c = s[i];
  if (c != U'-' && c != 0x2014 && c != 0x2013) return false;
  return i > start && !IsSpace(s[i - 1]);
}
// A slash holds a unit together ("м/с", "км/ч"): a line ends after one only when the word would
// otherwise be cut.
bool BreaksAfterIfNeeded(char32_t c) { return c == U'/'; }
// The space between a number and a short unit after it ("5 м/с", "1.218 MOA") holds them on one
// line as well, unless the line has no other place to end.
bool JoinsNumberToUnit(const std::u32string& s, size_t space, size_t end) {
  if (space == 0 || s[space - 1] < U'0' || s[space - 1] > U'9') return false;
  size_t j = space + 1;
  if (j >= end || IsSpace(s[j]) || (s[j] >= U'0' && s[j] <= U'9')) return false;
  while (j < end && !IsSpace(s[j])) ++j;
  return j - (space + 1) <= 4;
}
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

struct Measure {
  Font& font;
  int size;
  float Width(const std::u32string& s, size_t a, size_t b) const {
    float w = 0;
    for (size_t i = a; i < b; ++i) {
      w += font.Advance(s[i], size);
      if (i + 1 < b) w += font.Kerning(s[i], s[i + 1], size);
    }
    return w;
  }
};

// Breaks one paragraph [a, b) into lines no wider than `limit` (limit <= 0: one line).
// Returns [start, end) pairs; sets `tooLong` when a word had to be cut.
std::vector<std::pair<size_t, size_t>> BreakParagraph(const std::u32string& s, size_t a, size_t b, float limit,
                                                      const Measure& m, bool& tooLong) {
  std::vector<std::pair<size_t, size_t>> out;
  if (limit <= 0 || a == b) {
    out.emplace_back(a, b);
    return out;
  }
  size_t start = a;
  while (start < b) {
    float width = 0;
    size_t lastBreak = start;     // the line may end here (exclusive), 0 width when == start
    size_t lastFallback = start;  // the same, after a slash or a number's space: taken only when nothing else is
    size_t i = start;
    for (; i < b; ++i) {
      const float adv = m.font.Advance(s[i], m.size) + (i > start ? m.font.Kerning(s[i - 1], s[i], m.size) : 0);
      if (IsSpace(s[i])) {
        // Spaces at a line's end hang outside the box.
        if (JoinsNumberToUnit(s, i, b))
          lastFallback = std::max(lastFallback, i);
        else
          lastBreak = i;
        width += adv;
        continue;
      }
      if (width + adv > limit + kSlack) break;
      width += adv;
      if (BreaksAfter(s, i, start)) lastBreak = i + 1;
      if (BreaksAfterIfNeeded(s[i])) lastFallback = i + 1;
    }
    if (i >= b) {
      out.emplace_back(start, b);
      break;
    }
    size_t end = lastBreak > start ? lastBreak : lastFallback;
    if (end <= start) {
      // One word is wider than the box: cut it, and say so.
      tooLong = true;
      end = std::max(i, start + 1);
    }
    out.emplace_back(start, end);
    start = end;
    while (start < b && IsSpace(s[start])) ++start;
  }
  return out;
}

TextLayout LayoutAt(const std::u32string& s, const TextStyle& style, Vec2 box, int size) {
  TextLayout out;
  out.pixelSize = size;
  if (style.font == nullptr) return out;
  Font& font = *style.font;
  const Measure m{font, size};
  const FontMetrics fm = font.Metrics(size);
  out.ascender = fm.ascender;
  out.lineHeight = fm.lineHeight * std::clamp(style.lineSpacing, 0.5F, 3.0F);
  const float limit = style.wrap ? box.x : 0;

  std::vector<std::pair<size_t, size_t>> ranges;
  size_t p = 0;
  while (true) {
    size_t q = s.find(U'\n', p);
    if (q == std::u32string::npos) q = s.size();
    bool tooLong = false;
    for (auto& r : BreakParagraph(s, p, q, limit, m, tooLong)) ranges.push_back(r);
    out.overflowsWidth |= tooLong;
    if (q >= s.size()) break;
    p = q + 1;
  }

  const float textHeight = fm.ascender + fm.descender + out.lineHeight * static_cast<float>(ranges.size() - 1);
  float top = 0;
  if (box.y > 0) {
    if (style.vAlign == VAlign::Middle) top = (box.y - textHeight) * 0.5F;
    if (style.vAlign == VAlign::Bottom) top = box.y - textHeight;
    out.overflowsHeight = textHeight > box.y + kSlack;
  }
  float widest = 0;
  for (size_t li = 0; li < ranges.size(); ++li) {
    auto [a, b] = ranges[li];
    size_t visibleEnd = b;
    while (visibleEnd > a && IsSpace(s[visibleEnd - 1])) --visibleEnd;
    TextLine line;
    line.width = m.Width(s, a, visibleEnd);
    line.baseline = top + fm.ascender + out.lineHeight * static_cast<float>(li);
    if (box.x > 0) {
      if (style.hAlign == HAlign::Center) line.left = (box.x - line.width) * 0.5F;
      if (style.hAlign == HAlign::Right) line.left = box.x - line.width;
      if (line.width > box.x + kSlack) out.overflowsWidth = true;
    }
    widest = std::max(widest, line.width);
    line.first = out.glyphs.size();
    float x = line.left;
    for (size_t i = a; i < b; ++i) {
      if (i > a) x += font.Kerning(s[i - 1], s[i], size);
      if (!IsSpace(s[i]) && !IsControl(s[i])) out.glyphs.push_back({s[i], Vec2(x, line.baseline)});
      x += font.Advance(s[i], size);
    }
    line.count = out.glyphs.size() - line.first;
    out.lines.push_back(line);
  }
  out.extent = Vec2(widest, textHeight);
  return out;
}

}  // namespace

Vec4 TextLayout::Bounds() const {
  if (lines.empty()) return Vec4(0);
  float left = lines.front().left;
  float right = left;
  for (const auto& l : lines) {
    left = std::min(left, l.left);
    right = std::max(right, l.left + l.width);
  }
  const float top = lines.front().baseline - ascender;
  return Vec4(left, top, right - left, extent.y);
}

TextLayout LayoutText(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::u32string s = DecodeUtf8(text);
  TextLayout out;
  if (!style.bestFit) {
    out = LayoutAt(s, style, box, std::max(1, static_cast<int>(std::lround(style.size))));
  } else {
    int lo = std::max(1, static_cast<int>(std::lround(style.minSize)));
    int hi = std::max(lo, static_cast<int>(std::lround(style.maxSize)));
    out = LayoutAt(s, style, box, lo);
    if (out.Overflows()) {
      // On a screen so small that the least size spills, a smaller text still beats a cut one,
      // down to three fifths of that size.
      const int floor = std::max(1, static_cast<int>(std::floor(style.minSize * 0.6F)));
      for (int size = lo - 1; size >= floor; --size) {
        TextLayout smaller = LayoutAt(s, style, box, size);
        if (!smaller.Overflows()) {
          out = std::move(smaller);
          break;
        }
      }
    } else {
      // The largest size that fits: fitting shrinks as the size grows, so halve the range.
      while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (LayoutAt(s, style, box, mid).Overflows()) {
          hi = mid - 1;
        } else {
          lo = mid;
        }
      }
      out = LayoutAt(s, style, box, lo);
    }
  }
  if (style.font != nullptr) {
    for (char32_t c : s) {
      if (IsSpace(c) || IsControl(c) || style.font->HasGlyph(c)) continue;
      if (out.missing.find(c) == std::u32string::npos) out.missing.push_back(c);
    }
  }
  return out;
}

}  // namespace ostov
