/*
 * Turns UTF-8 bytes into code points and back, and makes the small edits an input field needs.
 * DecodeOne is the one reader: decoding, counting and cutting a prefix all walk the text through
 * it, so they agree on where a code point ends, even in malformed text. AppendUtf8 is the matching
 * writer.
 */
#include "engine/ui/utf8.h"

namespace ostov {

namespace {

// Decodes one code point at text[i], advancing i past it.
char32_t DecodeOne(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  // The smallest value that needs this many bytes. It rejects overlong forms: C0 80 would give 0,
  // below 0x80, and so becomes U+FFFD.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacementChar;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size()) return kReplacementChar;
    const auto next = static_cast<unsigned char>(text[i]);
    // The byte that breaks a sequence is not consumed, so it starts the next code point: C3 41
    // gives U+FFFD and then "A".
    if ((next & 0xC0) != 0x80) return kReplacementChar;
    cp = (cp << 6) | (next & 0x3F);
    ++i;
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementChar;
  return cp;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) out.push_back(DecodeOne(text, i));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

size_t Utf8Length(std::string_view text) {
  size_t n = 0;
  size_t i = 0;
  while (i < text.size()) {
    DecodeOne(text, i);
    ++n;
  }
  return n;
}

void PopLastCodePoint(std::string& text) {
  if (text.empty()) return;
  size_t i = text.size() - 1;
  // Step back over continuation bytes, but never more than a code point's worth.
  int back = 0;
  while (i > 0 && back < 3 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i, ++back;
  text.erase(i);
}

// Cuts at a code point's end, so no character is split; a shorter text comes back whole.
std::string Utf8Prefix(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) DecodeOne(text, i);
  return std::string(text.substr(0, i));
}

}  // namespace ostov
