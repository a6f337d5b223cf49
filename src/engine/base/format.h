#pragma once
// Number rounding and the display formats that texts and stored records use.
// Every format writes a point as the decimal mark and no thousands separators,
// whatever the locale of the device.

#include <string>

namespace ostov {

// Nearest integer, a half going to the even one.
double RoundHalfEven(double value);
// Rounded to `decimals` places, a half going to the even digit.
double RoundHalfEven(double value, int decimals);
// Nearest int, a half going to the even one; NaN gives 0 and the ends of the range clamp. Inline,
// because the solver rounds three clicks for every point of every trajectory.
inline int RoundToInt(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483648;
  // Adding and taking away 1.5 x 2^52 leaves the nearest whole number, a half to the even one,
  // in the default rounding mode: the same as RoundHalfEven, without the call.
  constexpr double kShift = 6755399441055744.0;
  return static_cast<int>((value + kShift) - kShift);
}

// Fixed-point with `decimals` places: "F" is FormatFixed(v, 2), "F1" FormatFixed(v, 1).
std::string FormatFixed(double value, int decimals = 2);
// A digit pattern of zeros and one optional point: "0.0" (one decimal, at least one
// integer digit), "000" (integer padded to three digits), "0.00", "#.#".
// '0' is a required digit, '#' an optional one.
std::string FormatPattern(double value, const std::string& pattern);
// The shortest text that reads back as the same number ("0.1", "12", "1E-05" style kept
// plain: "1e-05" becomes "1E-05").
std::string FormatShortest(float value);
std::string FormatShortest(double value);

// Parses a decimal with a point or a comma as its mark; false when the text is no number.
bool ParseDouble(const std::string& text, double& out);
bool ParseFloat(const std::string& text, float& out);
bool ParseInt(const std::string& text, int& out);
// "True"/"False" in any case.
bool ParseBool(const std::string& text, bool& out);
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace ostov
