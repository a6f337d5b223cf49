#pragma once
// The rifle kinds and the small enumerations that go with a rifle.

#include <cstdint>
#include <optional>
#include <string_view>

namespace talvorek {

// The rifle kind: the key of the rifle factory and of most per-rifle tables.
enum class RiflesEnum : int32_t {
  None = 0,
  SVD = 1,
  VSS = 2,
  VSK94 = 3,
  VSSK = 4,
  SVU = 5,
  SV98 = 6,
  M110SASS = 7,
  SV98338 = 8,
  AWM = 9,
  M40A5 = 10,
  ORSIS300 = 11,
  ORSIS308 = 12,
  ORSIS338 = 13,
  ORSIS264 = 14,
};

// The family of the held rifle model, which picks the hands' animation set.
enum class RifleSystem : int32_t { SVD = 0, VSK94 = 1, VSS = 2, SVU = 3, SV98 = 4, T5000 = 5, VSSK = 6 };

// The hand of the barrel's twist.
enum class DerivationDirection : int32_t { Rigth = 0, Left = 1 };

// The four tunable rifles, whose scope, bullet and twist the player chooses.
constexpr bool IsOrsis(RiflesEnum kind) {
  return kind == RiflesEnum::ORSIS300 || kind == RiflesEnum::ORSIS308 || kind == RiflesEnum::ORSIS338 ||
         kind == RiflesEnum::ORSIS264;
}

// The kind's name as stored and typed ("SVD", "ORSIS338"); empty for a value outside the enum.
std::string_view RiflesEnumName(RiflesEnum kind);
// The kind named so, without regard to case.
std::optional<RiflesEnum> ParseRiflesEnum(std::string_view name);

}  // namespace talvorek
