/*
 * Puts boards and profiles into a fake games service, opens the statistics screen on them and
 * reads the labels it filled. The board is chosen by the static StatisticClient::ShowStatistic,
 * which has to be set before the screen is created, and the answers need a few rounds of frames
 * and queue drains to arrive. The date picker of the same menu is tested on a small world of its
 * own.
 */
#include "menus/statistic_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/games_service.h"
#include "engine/platform/main_thread_queue.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "menus/calendar_script.h"
#include "sport/sniper_game_base_client.h"

namespace talvorek {

namespace {

using Mode = StatisticClient::TypeStatistic;

// Holds the world and the fake service, and restores the static service, board ids and mode when a
// test ends.
class StatisticClientTest : public ::testing::Test {
 protected:
  StatisticClientTest() {
    auto service = std::make_unique<ostov::FakeGamesService>();
    games = service.get();
    ostov::GamesService::Install(std::move(service));
    // Just two boards are given an id here, so lookups in these tests can succeed for those two
    // and for no other.
    Leaderboards::Ids = {{"fclass_open", "fc"}, {"tir", "tir"}};
    world.CreateScene("GlobalStatistic");
  }
  ~StatisticClientTest() override {
    ostov::GamesService::Install(nullptr);
    Leaderboards::Ids.clear();
    StatisticClient::ShowStatistic = Mode::Game;
  }

  // A list of a header and `rows` rows with the cells of the common list.
  ostov::Object& List(int rows) {
    auto& list = world.CreateObject("List");
    // The loop runs to `rows` inclusive because row 0 is the header: List(2) has three children,
    // and the first result goes into row 1.
    for (int i = 0; i <= rows; ++i) {
      auto& row = world.CreateObject("Row", &list);
      for (const char* cell : {"Img", "Text1", "Text2", "Text3"})
        world.CreateObject(cell, &row).AddComponent<ostov::Label>();
    }
    return list;
  }
  std::string Text(ostov::Object& list, int row, const char* cell) {
    return list.Child(row).Find(cell)->GetComponent<ostov::Label>()->Text();
  }
  // A step lets the screen ask and a drain delivers the answer. It is repeated so that a request
  // made on receiving an answer is served as well.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      world.Step(0.016F);
      ostov::MainThreadQueue::Shared().Drain();
    }
  }

  ostov::World world;
  // Not owned: the service installed in the constructor is deleted when the destructor installs
  // null.
  ostov::FakeGamesService* games = nullptr;
};

}  // namespace

TEST_F(StatisticClientTest, FillsTheRowsAroundThePlayerFromTheMenusBoard) {
  ostov::LeaderboardData board{.Valid = true, .Id = "fc", .Title = "Ф-класс, открытый турнир"};
  // A value packs points and V count as points * 100 + V: 3512 is 35 and 12, shown as 35.12, while
  // 3505 is 35 and 5, shown as 35.5 with no padding zero.
  board.Scores = {{.UserId = "a", .Rank = 1, .Value = 3512, .FormattedValue = "3512"},
                  {.UserId = "ghost", .Rank = 2, .Value = 3505, .FormattedValue = "3505"},
                  {.UserId = "b", .Rank = 3, .Value = 3001, .FormattedValue = "3001"}};
  games->Boards["fc"] = board;
  // The user "ghost" is left out on purpose of the check below: a score without a profile keeps
  // its place and shows the name for an unknown player.
  games->Profiles = {{"a", "Ирина"}, {"b", "Олег"}};
  // Two rows for three scores: the screen fills the rows it finds and drops the rest.
  auto& list = List(2);
  StatisticClient::ShowStatistic = Mode::FClassOpen;
  auto& screen = world.CreateObject("Screen").AddComponent<StatisticClient>();
  screen.VerticalCommonMatch = ostov::Handle<ostov::Object>(&list);
  Settle();

  EXPECT_EQ(screen.StatisticMode, Mode::FClassOpen);
  EXPECT_EQ(Text(list, 0, "Text1"), "Стрелок");
  EXPECT_EQ(Text(list, 1, "Text1"), "1. Ирина");
  EXPECT_EQ(Text(list, 1, "Text2"), "35.12");
  EXPECT_EQ(Text(list, 2, "Text1"), "2. Неизвестно");
  EXPECT_EQ(Text(list, 2, "Text2"), "35.5") << "points, then the V count as it stands";
  EXPECT_EQ(list.ChildCount(), 3) << "no rows are made for the third score";
  EXPECT_TRUE(list.ActiveSelf());

  world.Destroy(screen.GetObject());
  Settle();
  // Removing the screen clears the mode, so a later visit does not inherit this board.
  EXPECT_EQ(StatisticClient::ShowStatistic, Mode::None);
}

TEST_F(StatisticClientTest, ABoardWithNoResultsShowsItsNoticeInPlaceOfTheList) {
  // Valid but without scores, so this is an answered request with an empty result, not a failed
  // one.
  games->Boards["fc"] = ostov::LeaderboardData{.Valid = true, .Id = "fc", .Title = "Ф-класс, открытый турнир"};
  auto& list = List(2);
  auto& notice = world.CreateObject("Empty");
  // Hidden at first, so that finding it active proves the screen switched it on.
  notice.SetActive(false);
  StatisticClient::ShowStatistic = Mode::FClassOpen;
  auto& screen = world.CreateObject("Screen").AddComponent<StatisticClient>();
  screen.VerticalCommonMatch = ostov::Handle<ostov::Object>(&list);
  screen.EmptyText = ostov::Handle<ostov::Object>(&notice);
  Settle();
  EXPECT_TRUE(notice.ActiveSelf());
  EXPECT_FALSE(list.ActiveSelf());
}

TEST_F(StatisticClientTest, BoardsAndModesMapBothWays) {
  // The mode is named without "Month" but leads to the monthly board, so a mode must not be turned
  // into a tournament type by its name.
  EXPECT_EQ(StatisticClient::BoardOf(Mode::SilhouetteLong)->Kind, TournamentType::SilhouetteLongMonth);
  EXPECT_EQ(StatisticClient::BoardOf(Mode::Benchrest1600)->Span, ostov::LeaderboardTimeSpan::AllTime);
  EXPECT_FALSE(StatisticClient::BoardOf(Mode::FClassOpenMatch900).has_value());
  EXPECT_EQ(StatisticClient::ModeOfBoard("fc"), Mode::FClassOpen);
  EXPECT_EQ(StatisticClient::ModeOfBoard(""), Mode::None);
  EXPECT_EQ(SniperGameBaseClient::GetLeaderBoardId(TournamentType::Benchrest700_2), "");
  EXPECT_EQ(SniperGameBaseClient::GetLeaderBoardId(static_cast<TournamentType>(26)), "");
}

// Walks the picker over month ends. UpdateCalendar() cuts the chosen day to the length of the
// month, and day steps carry into the neighbouring month.
TEST(CalendarScriptTest, DaysRollOverMonthsAndStopAt2021) {
  ostov::World world;
  world.CreateScene("GlobalStatistic");
  auto& picker = world.CreateObject("Picker").AddComponent<CalendarScript>();
  // The field is set directly, so UpdateCalendar() has to bring it into range: 31 stays in
  // January, and becomes 29 in February 2024 further down.
  picker.curDay = 31;
  picker.UpdateCalendar(2024, 1);
  picker.UpDay();
  EXPECT_EQ(picker.CurMonth(), 2);
  EXPECT_EQ(picker.CurDay(), 1);
  picker.curDay = 31;
  picker.UpdateCalendar(2024, 2);
  EXPECT_EQ(picker.CurDay(), 29) << "a leap February";
  picker.UpdateDay(1);
  picker.DownDay();
  EXPECT_EQ(picker.CurMonth(), 1);
  EXPECT_EQ(picker.CurDay(), 31);

  picker.UpdateCalendar(2021, 1);
  picker.UpdateDay(1);
  // At the lower limit the day still wraps from 1 to 31, but month and year stay, giving 31
  // January 2021.
  picker.DownDay();
  EXPECT_EQ(picker.CurYear(), 2021);
  EXPECT_EQ(picker.CurMonth(), 1);
  EXPECT_EQ(picker.CurDay(), 31);
  picker.DownMonth();
  picker.DownYear();
  EXPECT_EQ(picker.CurYear(), 2021);
  EXPECT_EQ(picker.CurMonth(), 1);
  // The 31st is cut to 28, as 2021 is not a leap year.
  picker.UpMonth();
  EXPECT_EQ(picker.CurMonth(), 2);
  EXPECT_EQ(picker.CurDay(), 28);
}

}  // namespace talvorek
