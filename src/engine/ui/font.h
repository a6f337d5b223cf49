#pragma once
// A typeface read by FreeType, measured and rasterised at whole pixel sizes into a shared
// glyph atlas. Faces are shared through FontLibrary; text layout asks them for advances
// and whether a character exists at all.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/glyph_atlas.h"

namespace ostov {

struct FontMetrics {
  float ascender = 0;    // px above the baseline
  float descender = 0;   // px below the baseline, positive
  float lineHeight = 0;  // px from baseline to baseline
};

// A glyph's place in the atlas and how it sits on the pen position, all in pixels.
struct AtlasGlyph {
  int x = 0, y = 0, width = 0, height = 0;  // atlas rectangle; empty for a space
  float left = 0;                           // from the pen to the bitmap's left edge
  float top = 0;                            // from the baseline up to the bitmap's top edge
  float advance = 0;
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Reads a font file; nullptr, with an error logged, when it can't.
  static std::shared_ptr<Font> Load(const std::string& path, std::shared_ptr<GlyphAtlas> atlas);

  const std::string& Path() const { return _path; }
  bool HasGlyph(char32_t codePoint) const;
  FontMetrics Metrics(int pixelSize);
  float Advance(char32_t codePoint, int pixelSize);
  float Kerning(char32_t left, char32_t right, int pixelSize);
  // The glyph rasterised into the atlas (done once per character and size); nullptr for a
  // character the face lacks.
  const AtlasGlyph* Glyph(char32_t codePoint, int pixelSize);
  GlyphAtlas& Atlas() { return *_atlas; }
  const std::shared_ptr<GlyphAtlas>& SharedAtlas() const { return _atlas; }
  // Forgets every rasterised glyph (after the atlas was cleared).
  void ForgetRasterised() { _raster.clear(); }

 private:
  struct Face;
  Font() = default;
  bool SetSize(int pixelSize);
  static uint64_t Key(char32_t codePoint, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | codePoint;
  }

  std::string _path;
  std::unique_ptr<Face> _face;
  std::shared_ptr<GlyphAtlas> _atlas;
  int _currentSize = 0;
  std::unordered_map<uint64_t, float> _advances;
  std::unordered_map<uint64_t, AtlasGlyph> _raster;
  std::unordered_map<int, FontMetrics> _metrics;
};

// Faces by name ("Regular", "Bold"), over one atlas. The names and files come from the theme.
class FontLibrary {
 public:
  FontLibrary();
  // Loads `file` (a path, or a name looked up in the system font folders) under `name`.
  bool Add(const std::string& name, const std::string& file);
  // The face of that name; the first one added when there is none of that name; nullptr
  // when the library is empty.
  Font* Find(const std::string& name) const;
  GlyphAtlas& Atlas() { return *_atlas; }
  // Where a file name is looked for when it is not a path that exists.
  static std::string Locate(const std::string& file);
  // Clears the atlas when it ran full, so the next frame rasterises afresh.
  void Compact();

  // The library the interface draws with; empty until the theme loads its fonts.
  static FontLibrary& Shared();

 private:
  std::shared_ptr<GlyphAtlas> _atlas;
  std::vector<std::pair<std::string, std::shared_ptr<Font>>> _fonts;
};

}  // namespace ostov
