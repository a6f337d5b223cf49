/*
 * Converts rifle kinds to their names and back through one table, so both directions agree.
 */
#include "ballistics/rifles/rifle_kinds.h"

#include <array>
#include <cctype>

namespace talvorek {

namespace {

// The index is the enum value: ORSIS338 is 13 and sits at index 13. A new kind must keep this
// order.
constexpr std::array<std::string_view, 15> kNames = {
    "None",    "SVD", "VSS",   "VSK94",    "VSSK",     "SVU",      "SV98",     "M110SASS",
    "SV98338", "AWM", "M40A5", "ORSIS300", "ORSIS308", "ORSIS338", "ORSIS264",
};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, hence the unsigned char casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::string_view RiflesEnumName(RiflesEnum kind) {
  // A negative kind becomes a huge index and fails the bound check too.
  auto index = static_cast<size_t>(kind);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<RiflesEnum> ParseRiflesEnum(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    // "None" yields RiflesEnum::None, not nullopt.
    if (SameLetters(kNames[i], name)) return static_cast<RiflesEnum>(i);
  }
  return std::nullopt;
}

}  // namespace talvorek
