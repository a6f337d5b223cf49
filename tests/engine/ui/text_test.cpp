/*
 * Checks text handling from bytes to pixels: UTF-8 decoding and editing, packing glyph bitmaps
 * into an atlas, line layout, and the font's glyph cache. The layout tests share a fixture that
 * loads one font and points a style at it; they adjust the style, call LayoutText and read lines,
 * bounds and overflow flags from the result. A box of (0, 0) sets no limit, which is how a text's
 * natural width is measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace ostov {
namespace {

TEST(Utf8, DecodesAndEditsCyrillic) {
  const std::string text = "Стрелок ℃ →";
  // Counts code points, not bytes: seven Cyrillic letters, two symbols and two spaces make 11,
  // though they take 14 + 6 + 2 = 22 bytes.
  EXPECT_EQ(Utf8Length(text), 11U);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  std::string edited = "Да";
  PopLastCodePoint(edited);
  EXPECT_EQ(edited, "Д");
  PopLastCodePoint(edited);
  EXPECT_EQ(edited, "");
  PopLastCodePoint(edited);
  EXPECT_EQ(edited, "");
  EXPECT_EQ(Utf8Prefix("Отмена", 3), "Отм");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  // A cut-off two-byte sequence, a stray continuation byte and an overlong slash.
  const std::u32string decoded = DecodeUtf8(std::string("a\xD0") + "b\x80" + "\xC0\xAF");
  // Six bytes give five characters: D0 expects a continuation but meets b, so b survives after one
  // mark, 80 gives one mark, and the overlong pair C0 AF gives a single mark for both bytes.
  EXPECT_EQ(decoded, (std::u32string{U'a', kReplacementChar, U'b', kReplacementChar, kReplacementChar}));
}

TEST(GlyphAtlas, PacksWithoutOverlapAndGrows) {
  GlyphAtlas atlas(64, 32, 128);
  std::vector<uint8_t> bitmap(20 * 20, 255);
  std::vector<std::pair<int, int>> corners;
  for (int i = 0; i < 10; ++i) {
    int x = 0, y = 0;
    ASSERT_TRUE(atlas.Insert(20, 20, bitmap.data(), 20, x, y)) << i;
    for (auto [ox, oy] : corners) EXPECT_TRUE(std::abs(ox - x) >= 20 || std::abs(oy - y) >= 20);
    corners.emplace_back(x, y);
  }
  // At most three squares fit across 64, so ten need four rows, at least 80 pixels; the atlas
  // grows from 32 up to its limit of 128.
  EXPECT_EQ(atlas.Height(), 128);
  int x = 0, y = 0;
  // A glyph 80 pixels wide can't fit an atlas 64 wide at any height, so Insert refuses and the
  // atlas counts as full until Clear.
  EXPECT_FALSE(atlas.Insert(80, 10, bitmap.data(), 80, x, y));
  EXPECT_TRUE(atlas.Full());
  atlas.Clear();
  EXPECT_FALSE(atlas.Full());
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _font = Font::Load(FontLibrary::Locate("DejaVuSans.ttf"), nullptr);
    // A fatal failure here makes gtest skip the test body, so the tests can use _font without
    // checking it.
    ASSERT_NE(_font, nullptr);
    _style.font = _font.get();
    _style.size = 20;
  }
  // Rebuilds each line's text from the glyphs in its first and count range, so spaces that the
  // layout dropped are missing from the result.
  std::vector<std::string> Lines(const TextLayout& layout, const std::string& text) const {
    std::vector<std::string> out;
    const std::u32string s = DecodeUtf8(text);
    for (const auto& line : layout.lines) {
      std::u32string l;
      for (size_t i = line.first; i < line.first + line.count; ++i) l.push_back(layout.glyphs[i].codePoint);
      out.push_back(EncodeUtf8(l));
    }
    return out;
  }
  std::shared_ptr<Font> _font;
  TextStyle _style;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndKeepsParagraphs) {
  const std::string text = "Цель поражена на дистанции\nДа";
  const float narrow = _font->Advance(U'Ц', 20) * 12;
  const TextLayout layout = LayoutText(text, _style, Vec2(narrow, 0));
  EXPECT_FALSE(layout.Overflows());
  const auto lines = Lines(layout, text);
  ASSERT_GE(lines.size(), 3U);
  EXPECT_EQ(lines.back(), "Да");
  for (const auto& line : layout.lines) EXPECT_LE(line.width, narrow + 0.5F);
  // Baselines step by one line height.
  EXPECT_NEAR(layout.lines[1].baseline - layout.lines[0].baseline, layout.lineHeight, 1e-3);
}

TEST_F(TextLayoutTest, KeepsUnitsAndSignedNumbersWhole) {
  // Each text in a box just wide enough for `fits`, so the line must end there or before.
  struct Case {
    const char* text;
    const char* fits;
    std::vector<std::string> lines;
  } cases[] = {
      {"около 5 м/с", "около 5 м/", {"около", "5 м/с"}},
      {"воздуха -5", "воздуха -", {"воздуха", "-5"}},
      {"северо-западный", "северо-запа", {"северо-", "западный"}},
      {"Кучность: 1.218 MOA", "Кучность: 1.218 M", {"Кучность:", "1.218 MOA"}},
      // A slash gives way only to a word that would otherwise be cut.
      {"километров/час", "километров/ч", {"километров/", "час"}},
  };
  for (const auto& c : cases) {
    // The width of the fitting part, measured with no limit, plus a pixel of slack. With room for
    // "около 5 м/" the break retreats to the space after "около", since neither the slash nor the
    // space before the unit may end the line.
    const float width = LayoutText(c.fits, _style, Vec2(0, 0)).lines[0].width + 1;
    const TextLayout layout = LayoutText(c.text, _style, Vec2(width, 0));
    std::vector<std::string> expected = c.lines;  // the laid glyphs leave the spaces out
    for (std::string& line : expected) line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
    EXPECT_EQ(Lines(layout, c.text), expected) << c.text;
    EXPECT_FALSE(layout.Overflows()) << c.text;
  }
}

TEST_F(TextLayoutTest, AlignsWithinTheBox) {
  const Vec2 box(400, 100);
  struct Case {
    HAlign h;
    VAlign v;
  } cases[] = {{HAlign::Left, VAlign::Top}, {HAlign::Center, VAlign::Middle}, {HAlign::Right, VAlign::Bottom}};
  for (const auto& c : cases) {
    _style.hAlign = c.h;
    _style.vAlign = c.v;
    const Vec4 b = LayoutText("Настройки", _style, box).Bounds();
    // The text's own size comes from its bounds (z wide, w tall): a text 120 wide in the 400 box
    // starts at 0, 140 or 280.
    const float expectLeft = c.h == HAlign::Left ? 0 : c.h == HAlign::Center ? (box.x - b.z) / 2 : box.x - b.z;
    const float expectTop = c.v == VAlign::Top ? 0 : c.v == VAlign::Middle ? (box.y - b.w) / 2 : box.y - b.w;
    EXPECT_NEAR(b.x, expectLeft, 0.01);
    EXPECT_NEAR(b.y, expectTop, 0.01);
  }
}

TEST_F(TextLayoutTest, FlagsOverflowAndCutsAWordTooLong) {
  const TextLayout tall = LayoutText("один два три четыре пять шесть", _style, Vec2(60, 30));
  EXPECT_TRUE(tall.overflowsHeight);
  const TextLayout wide = LayoutText("Переподготовка", _style, Vec2(50, 200));
  EXPECT_TRUE(wide.overflowsWidth);
  EXPECT_GE(wide.lines.size(), 2U);
  _style.wrap = false;
  const TextLayout single = LayoutText("Турнир недели", _style, Vec2(60, 200));
  EXPECT_EQ(single.lines.size(), 1U);
  EXPECT_TRUE(single.overflowsWidth);
  EXPECT_FALSE(LayoutText("Турнир недели", _style, Vec2(0, 0)).Overflows());
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  _style.bestFit = true;
  _style.minSize = 8;
  _style.maxSize = 60;
  const Vec2 box(200, 60);
  const TextLayout fit = LayoutText("Ежедневный турнир", _style, box);
  EXPECT_FALSE(fit.Overflows());
  EXPECT_GT(fit.pixelSize, 8);
  EXPECT_LT(fit.pixelSize, 60);
  TextStyle bigger = _style;
  bigger.bestFit = false;
  bigger.size = static_cast<float>(fit.pixelSize + 1);
  // One pixel more already overflows, which proves the chosen size is the largest and not merely
  // one that fits.
  EXPECT_TRUE(LayoutText("Ежедневный турнир", bigger, box).Overflows());
  // Nothing fits: the smallest size, still flagged.
  const TextLayout none = LayoutText("Ежедневный турнир", _style, Vec2(20, 5));
  EXPECT_EQ(none.pixelSize, 8);
  EXPECT_TRUE(none.Overflows());

  // A line a little too long for the least size: the text shrinks below it rather than spill,
  // but not below three fifths of it.
  _style.wrap = false;
  _style.minSize = 20;
  TextStyle least = _style;
  least.bestFit = false;
  least.size = 20;
  const float width = LayoutText("Ежедневный турнир", least, Vec2(0, 0)).extent.x;
  // Four fifths of the width needs about 16 pixels, above the limit of 12, three fifths of 20. Two
  // fifths would need about 8, so that box still overflows.
  const TextLayout squeezed = LayoutText("Ежедневный турнир", _style, Vec2(width * 0.8F, 60));
  EXPECT_FALSE(squeezed.Overflows());
  EXPECT_LT(squeezed.pixelSize, 20);
  EXPECT_GE(squeezed.pixelSize, 12);
  EXPECT_TRUE(LayoutText("Ежедневный турнир", _style, Vec2(width * 0.4F, 60)).Overflows());
}

TEST_F(TextLayoutTest, ReportsMissingGlyphsOnce) {
  // DejaVu Sans has Cyrillic, the arrows and the degree sign; it has no CJK and no emoji.
  EXPECT_TRUE(LayoutText("Ветер ← → ↑ ↓ 12 ℃", _style, Vec2(0, 0)).missing.empty());
  const TextLayout layout = LayoutText("漢 ok 漢 🎯", _style, Vec2(0, 0));
  EXPECT_EQ(layout.missing, (std::u32string{U'漢', U'🎯'}));
}

TEST_F(TextLayoutTest, RasterisesEachGlyphOnce) {
  const AtlasGlyph* a = _font->Glyph(U'Ж', 24);
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->width, 0);
  const uint64_t revision = _font->Atlas().Revision();
  // The same pointer and an unchanged revision show that the second request came from the cache
  // without touching the atlas.
  EXPECT_EQ(_font->Glyph(U'Ж', 24), a);
  EXPECT_EQ(_font->Atlas().Revision(), revision);
  EXPECT_EQ(_font->Glyph(U'漢', 24), nullptr);
}

}  // namespace
}  // namespace ostov
