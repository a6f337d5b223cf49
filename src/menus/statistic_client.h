#pragma once
// The leaderboard screen: for one match kind, the eleven results of its board around the
// player's own. The menus choose the kind before they open it. Only the common list is filled;
// the date picker is kept for the screen's other lists, and a picked date loads the same board.

#include <cstdint>
#include <future>
#include <optional>
#include <string>

#include "engine/platform/games_service.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "sport/messages/tournament_type.h"

namespace ostov {
class Label;
class Object;
class Toggle;
}  // namespace ostov

namespace talvorek {

class CalendarScript;

class StatisticClient : public ostov::Component {
 public:
  OSTOV_COMPONENT(StatisticClient)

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

  // The match kind whose board a mode shows, with the span of its scores; none for the modes
  // without a board. The main menu's rating button reads the same table.
  struct Board {
    TournamentType Kind;
    ostov::LeaderboardTimeSpan Span;
  };
  static std::optional<Board> BoardOf(TypeStatistic mode);
  // The mode that shows a board of the service, or None.
  static TypeStatistic ModeOfBoard(const std::string& boardId);

  TypeStatistic StatisticMode = TypeStatistic::SnipingMatch;
  ostov::Handle<ostov::Object> VerticalCommonMatch, Vertical, VerticalMatch, VerticalBenchrest, VerticalAchivement;
  ostov::Handle<ostov::Toggle> VerticalToggle, VerticalMatchToggle, VerticalMatch2Toggle, VerticalCommonMatchToggle;
  ostov::Handle<ostov::Label> DateText;
  ostov::Handle<ostov::Object> DateSelector;
  ostov::Handle<CalendarScript> DatePanel;
  // The board's title, and what stands in the list while the board has no scores.
  ostov::Handle<ostov::Label> BoardTitle;
  ostov::Handle<ostov::Object> EmptyText;

  void StartStatistics();
  void GetStatisticPlatform(bool isChampion);
  void EnableDate();
  void SelectDate();
  void CancelDate();
  void BattleClick();
  void MatchClick();
  void MatchClick2();
  void CommonMatchClick();
  void Best();
  void ShowError(const std::string& mess);
  // Network rooms do not exist in this game: these do nothing.
  void StartGetRoomStatistics() {}
  void StopGetRoomStatistics() {}
  void StartBestShootersStatistics() {}
  void StopBestShootersStatistics() {}
  void GetBestShootersStatisticsPlatform() {}
  // Rooms are never fetched here: the operation is done as soon as it is asked for.
  std::shared_future<void> GetRoomsStatisticsWEBGL() {
    std::promise<void> done;
    done.set_value();
    return done.get_future().share();
  }

  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowScores(const ostov::LeaderboardData& board);
  void ShowOnly(const ostov::Handle<ostov::Object>& panel);
  bool IsOn(const ostov::Handle<ostov::Toggle>& toggle) const;
};

}  // namespace talvorek
