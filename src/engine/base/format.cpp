/*
 * Turns numbers into text and text into numbers. The formatters share two helpers: Fixed, for a
 * set count of decimals, and Shortest, for the fewest digits that read back as the same value.
 * FormatPattern trims and pads what Fixed returns. The parsers return false for text they cannot
 * use in full and write `out` only on success, so a caller's default survives bad input.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ostov {

double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundHalfEven(double value, int decimals) {
  // Round through the exact decimal expansion so that 2.675 (stored as 2.67499...) stays 2.67.
  char buf[512];
  // The buffer holds the largest double, 309 digits before the point, with a sign and 15 decimals.
  std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, 15), value);
  return std::strtod(buf, nullptr);
}

namespace {
std::string Fixed(double value, int decimals) {
  // Handled first so that the spelling does not depend on printf.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, 15), value);
  std::string s = buf;
  // "-0.00" reads as zero to a player.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

template <typename T>
std::string Shortest(T value) {
  // T matters: 0.1F as a float gives "0.1", but widened to double first it would show the digits
  // of its rounding error.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buf[64];
  // Scientific form gives the digits and the exponent apart, and the branches below only place the
  // point: 1234.5 arrives as "1.2345e+03", that is digits 12345 and exponent 3.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  const auto e = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string mantissa = sci.substr(0, e);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  std::string out;
  // Exponents from -4 to 14 are written out in full; 1e15 becomes "1E+15".
  if (exponent < -4 || exponent >= 15) {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += ex;
  } else if (exponent < 0) {
    // 0.00012 has exponent -4, so three zeros go between the point and "12".
    out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<int>(digits.size()) <= exponent + 1) {
    // Whole numbers are filled up with zeros: 1500 has digits "15" and exponent 3, so two are
    // added.
    out = digits + std::string(static_cast<size_t>(exponent + 1) - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
  }
  return negative ? "-" + out : out;
}
}  // namespace

std::string FormatFixed(double value, int decimals) { return Fixed(value, decimals); }

std::string FormatPattern(double value, const std::string& pattern) {
  const auto point = pattern.find('.');
  const std::string intPart = pattern.substr(0, point);
  const std::string fracPart = point == std::string::npos ? "" : pattern.substr(point + 1);
  // After the point a '0' is a decimal always shown, and any other character one shown only if
  // needed. With "0.0#", 2.5 is first fixed as "2.50", then loses one zero to become "2.5".
  const int required = static_cast<int>(std::count(fracPart.begin(), fracPart.end(), '0'));
  const int optional = static_cast<int>(fracPart.size()) - required;
  std::string s = Fixed(value, required + optional);
  // These words have no digits to trim or pad.
  if (s == "NaN" || s.find("Infinity") != std::string::npos) return s;
  bool negative = s[0] == '-';
  // The sign is set aside so that padding goes behind it: -7 with "000" gives "-007".
  if (negative) s.erase(0, 1);
  auto dot = s.find('.');
  std::string whole = dot == std::string::npos ? s : s.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
  while (static_cast<int>(frac.size()) > required && !frac.empty() && frac.back() == '0') frac.pop_back();
  const int minWhole = static_cast<int>(std::count(intPart.begin(), intPart.end(), '0'));
  // Without a '0' before the point a lone zero is dropped, so "#.##" shows 0.5 as ".5"; if nothing
  // at all is left, "0" is put back below.
  if (whole == "0" && minWhole == 0) whole.clear();
  while (static_cast<int>(whole.size()) < minWhole) whole.insert(0, "0");
  std::string out = whole;
  if (!frac.empty()) out += "." + frac;
  if (out.empty()) out = "0";
  if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(0, "-");
  return out;
}

std::string FormatShortest(float value) { return Shortest(value); }
std::string FormatShortest(double value) { return Shortest(value); }

bool ParseDouble(const std::string& text, double& out) {
  std::string t = text;
  // A comma counts as a decimal point, not as a thousands mark: "1,5" is 1.5, while "1,234.5" ends
  // up with two points and fails.
  std::replace(t.begin(), t.end(), ',', '.');
  const auto first = t.find_first_not_of(" \t");
  const auto last = t.find_last_not_of(" \t");
  if (first == std::string::npos) return false;
  t = t.substr(first, last - first + 1);
  const char* begin = t.data();
  // One sign at most: a plus is skipped here, and what follows it must not bring a second.
  if (*begin == '+' && ++begin != t.data() + t.size() && *begin == '-') return false;
  double v = 0;
  auto res = std::from_chars(begin, t.data() + t.size(), v);
  // The number must reach the end of the trimmed text, so "5 m" is refused.
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
  out = v;
  return true;
}

bool ParseFloat(const std::string& text, float& out) {
  double d = 0;
  if (!ParseDouble(text, d)) return false;
  out = static_cast<float>(d);
  return true;
}

bool ParseInt(const std::string& text, int& out) {
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return false;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  if (*begin == '+' && ++begin != end && *begin == '-') return false;
  int v = 0;
  auto res = std::from_chars(begin, end, v);
  // Overflow fails instead of wrapping, as "3000000000" does with a 32-bit int, and "1.5" fails
  // because reading stops at the point.
  if (res.ec != std::errc() || res.ptr != end) return false;
  out = v;
  return true;
}

// Case is ignored but spaces are not trimmed, and "1" or "yes" is refused.
bool ParseBool(const std::string& text, bool& out) {
  std::string t;
  for (char c : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") {
    out = true;
    return true;
  }
  if (t == "false") {
    out = false;
    return true;
  }
  return false;
}

}  // namespace ostov
