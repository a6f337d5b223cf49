#pragma once
// UTF-8 text as the interface handles it: decoding into code points for layout, and the
// edits an input field makes. Malformed bytes decode as U+FFFD, so they show as a missing
// glyph instead of vanishing.

#include <string>
#include <string_view>

namespace ostov {

inline constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t cp);
// Number of code points.
size_t Utf8Length(std::string_view text);
// Removes the last code point (a backspace); nothing on an empty text.
void PopLastCodePoint(std::string& text);
// The first `count` code points.
std::string Utf8Prefix(std::string_view text, size_t count);

}  // namespace ostov
