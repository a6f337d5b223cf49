#pragma once
// The leaderboard screen's mode, which the menus choose before they open it.

#include <cstdint>

namespace talvorek {

class StatisticClient {
 public:
  enum class TypeStatistic : int32_t {
    Game = 0,
    Rooms = 1,
    ServerRoomInfo = 2,
    SnipingMatch = 3,
    SilhouetteLong = 4,
    SilhouetteLongMatch = 5,
    SilhouetteShort = 6,
    SilhouetteShortMatch = 7,
    Acchivement = 8,
    None = 9,
    FClassOpen = 10,
    FClassOpenMatch700 = 11,
    FClassOpenMatch800 = 12,
    FClassOpenMatch900 = 13,
    Benchrest500 = 14,
    Benchrest700 = 15,
    Benchrest1000 = 16,
    Benchrest1600 = 17,
    BenchrestMatch500 = 18,
    BenchrestMatch700 = 19,
    FClassOpen1200 = 20,
  };

  // The mode asked for by the menu; None leaves the screen's own.
  static inline TypeStatistic ShowStatistic = TypeStatistic::Game;
};

}  // namespace talvorek
