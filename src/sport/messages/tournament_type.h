#pragma once
// The kinds of scored match; the numbers are those of the match records.

#include <cstdint>

namespace talvorek {

enum class TournamentType : int32_t {
  Tir = 0,
  MatchShot = 1,
  LongRange1000 = 2,
  LongRange1200 = 3,
  FCalssTR = 4,
  FCalssOpen = 5,
  SilhouetteLong = 6,
  SilhouetteShort = 7,
  SilhouetteLongMonth = 8,
  SilhouetteShortMonth = 9,
  FCalssOpenMatch700 = 10,
  FCalssOpenMatch800 = 11,
  FCalssOpenMatch900 = 12,
  Benchrest500 = 13,
  Benchrest500_2 = 14,
  Benchrest700 = 15,
  Benchrest700_2 = 16,
  Benchrest1000 = 17,
  Benchrest1000_2 = 18,
  Benchrest1600 = 19,
  Benchrest1600_2 = 20,
  BenchrestMatch500 = 21,
  BenchrestMatch500_2 = 22,
  BenchrestMatch700 = 23,
  BenchrestMatch700_2 = 24,
  FCalssOpenExtreme = 25,
};

}  // namespace talvorek
