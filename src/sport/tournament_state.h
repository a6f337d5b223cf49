#pragma once
// The variant of a benchrest or F-class match that the menu chose, carried into the match scene.

#include <cstdint>

namespace talvorek {

enum class FClassType : int32_t {
  FClassTypeOpen = 0,
  FClassTypeOpenMatch700 = 1,
  FClassTypeOpenMatch800 = 2,
  FClassTypeOpenMatch900 = 3,
  FClassTypeOpen1200 = 4,
};

enum class BenchrestType : int32_t {
  Benchrest500 = 0,
  Benchrest700 = 1,
  Benchrest1000 = 2,
  Benchrest1600 = 3,
  BenchrestMatch500 = 4,
  BenchrestMatch700 = 5,
};

class TournamentState {
 public:
  static inline ::talvorek::FClassType FClassType = ::talvorek::FClassType::FClassTypeOpen;
  static inline ::talvorek::BenchrestType BenchrestType = ::talvorek::BenchrestType::Benchrest500;
};

}  // namespace talvorek
