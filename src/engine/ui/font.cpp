/*
 * Opens typefaces with FreeType, measures them and rasterises their glyphs, keeping metrics,
 * advances and atlas places in tables. A face has one active pixel size, so each size-dependent
 * request goes through SetSize first. Fonts added to a FontLibrary share its atlas, which is why
 * Compact has to clear the atlas and the glyph tables of all its fonts together.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <filesystem>

#include "engine/base/log.h"

namespace ostov {

namespace {

// One FreeType instance serves the process and is created at the first call. A failed start is
// kept as null, so it is logged once, not tried again, and makes Font::Load return nullptr.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
      Log::Error("FreeType could not start");
      return static_cast<FT_Library>(nullptr);
    }
    return lib;
  }();
  return library;
}

// Advance and Glyph load with the same hinting target, so text is measured the way it is drawn.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT;

}  // namespace

// Owns the FreeType face. The pointer may still be null on destruction, when FT_New_Face failed in
// Load.
struct Font::Face {
  FT_Face face = nullptr;
  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
  }
};

// Defined here because destroying the unique_ptr needs the complete Face, which the header only
// declares.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, std::shared_ptr<GlyphAtlas> atlas) {
  FT_Library lib = Library();
  if (lib == nullptr) return nullptr;
  auto face = std::make_unique<Face>();
  if (FT_New_Face(lib, path.c_str(), 0, &face->face) != 0) {
    Log::Error("cannot read the font {}", path);
    return nullptr;
  }
  FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
  std::shared_ptr<Font> font(new Font());  // the constructor is private; make_shared can't reach it
  font->_path = path;
  font->_face = std::move(face);
  font->_atlas = atlas ? std::move(atlas) : std::make_shared<GlyphAtlas>();
  return font;
}

bool Font::HasGlyph(char32_t codePoint) const { return FT_Get_Char_Index(_face->face, codePoint) != 0; }

bool Font::SetSize(int pixelSize) {
  if (pixelSize == _currentSize) return true;
  // A refused size leaves _currentSize as it was, so the next request tries again. The field
  // starts at 0 and callers pass at least 1, so the first request does reach FreeType.
  if (FT_Set_Pixel_Sizes(_face->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  _currentSize = pixelSize;
  return true;
}

FontMetrics Font::Metrics(int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  auto it = _metrics.find(pixelSize);
  if (it != _metrics.end()) return it->second;
  FontMetrics m;
  if (SetSize(pixelSize)) {
    const FT_Size_Metrics& sm = _face->face->size->metrics;
    // FreeType gives these in 64ths of a pixel: 1184 becomes 18.5. Its descender is negative below
    // the baseline, so the sign is turned: -320 becomes 5.
    m.ascender = static_cast<float>(sm.ascender) / 64.0F;
    m.descender = -static_cast<float>(sm.descender) / 64.0F;
    m.lineHeight = static_cast<float>(sm.height) / 64.0F;
  }
  _metrics[pixelSize] = m;
  return m;
}

float Font::Advance(char32_t codePoint, int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  const uint64_t key = Key(codePoint, pixelSize);
  auto it = _advances.find(key);
  if (it != _advances.end()) return it->second;
  float advance = 0;
  if (SetSize(pixelSize) && FT_Load_Char(_face->face, codePoint, kLoadFlags) == 0) {
    advance = static_cast<float>(_face->face->glyph->advance.x) / 64.0F;
  }
  // A failed load is remembered as 0 and not repeated. For a character the face lacks, FreeType
  // loads its missing-glyph shape, so the advance is that shape's, while Glyph returns nullptr.
  _advances[key] = advance;
  return advance;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
  if (!FT_HAS_KERNING(_face->face) || !SetSize(std::max(pixelSize, 1))) return 0;
  FT_Vector delta{};
  FT_Get_Kerning(_face->face, FT_Get_Char_Index(_face->face, left), FT_Get_Char_Index(_face->face, right),
                 FT_KERNING_DEFAULT, &delta);
  return static_cast<float>(delta.x) / 64.0F;
}

const AtlasGlyph* Font::Glyph(char32_t codePoint, int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  const uint64_t key = Key(codePoint, pixelSize);
  auto it = _raster.find(key);
  if (it != _raster.end()) return &it->second;
  if (!HasGlyph(codePoint) || !SetSize(pixelSize)) return nullptr;
  // Rendering leaves the bitmap in the face's single glyph slot, which the next load overwrites,
  // so everything needed is copied out before returning.
  if (FT_Load_Char(_face->face, codePoint, kLoadFlags | FT_LOAD_RENDER) != 0) return nullptr;
  const FT_GlyphSlot slot = _face->face->glyph;
  AtlasGlyph g;
  g.width = static_cast<int>(slot->bitmap.width);
  g.height = static_cast<int>(slot->bitmap.rows);
  g.left = static_cast<float>(slot->bitmap_left);
  g.top = static_cast<float>(slot->bitmap_top);
  g.advance = static_cast<float>(slot->advance.x) / 64.0F;
  if (!_atlas->Insert(g.width, g.height, slot->bitmap.buffer, slot->bitmap.pitch, g.x, g.y)) {
    // The atlas is full even grown: this glyph goes undrawn now, and the library clears the
    // atlas before the next frame.
    return nullptr;
  }
  // Elements of an unordered_map stay in place as it grows, so the returned pointer holds until
  // ForgetRasterised.
  return &_raster.emplace(key, g).first->second;
}

FontLibrary::FontLibrary() : _atlas(std::make_shared<GlyphAtlas>()) {}

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

std::string FontLibrary::Locate(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(file, ec)) return file;
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype", "/system/fonts"}) {
    fs::path p = fs::path(dir) / file;
    if (fs::exists(p, ec)) return p.string();
  }
  // Found nowhere, the name goes back unchanged, so the error Load logs shows what was asked for.
  return file;
}

bool FontLibrary::Add(const std::string& name, const std::string& file) {
  auto font = Font::Load(Locate(file), _atlas);
  if (!font) return false;
  for (auto& entry : _fonts) {
    if (entry.first == name) {
      // Reached only after a successful load, so a bad file leaves the earlier face in place. A
      // raw pointer from Find outlives this replacement only if something else still shares the
      // old font.
      entry.second = std::move(font);
      return true;
    }
  }
  _fonts.emplace_back(name, std::move(font));
  return true;
}

Font* FontLibrary::Find(const std::string& name) const {
  for (const auto& entry : _fonts) {
    if (entry.first == name) return entry.second.get();
  }
  return _fonts.empty() ? nullptr : _fonts.front().second.get();
}

void FontLibrary::Compact() {
  if (!_atlas->Full()) return;
  _atlas->Clear();
  // The remembered rectangles would otherwise point at blank or reused pixels. Advances and
  // metrics stay, as they don't depend on the atlas.
  for (auto& entry : _fonts) entry.second->ForgetRasterised();
}

}  // namespace ostov
