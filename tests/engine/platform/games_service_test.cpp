/*
 * Checks leaderboards kept in a local scores file: ranking by day, week and all time, the window
 * of rows around a player, and recovery from a damaged file. The helpers open a fresh service for
 * each call, so scores pass from one to the next only through the file in the scratch directory.
 * Answers arrive through the shared main-thread queue, so a test must drain it before it looks at
 * a result. The day is pinned through the shared Calendar where the period matters.
 */
#include "engine/platform/games_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/platform/database.h"
#include "engine/platform/main_thread_queue.h"
#include "engine/platform/test_support.h"

namespace ostov {
namespace {

using testing::ScratchDir;

class LocalBoards : public ::testing::Test {
 protected:
  // The pinned day is shared by the whole process. Left in place it would set the date for tests
  // that come after.
  void TearDown() override { Calendar::Pin(std::nullopt); }

  static void On(const char* day) { Calendar::Pin(Date::Parse(day)); }

  // Several logins of one device share the data directory: each is a real player.
  void Report(const char* player, int64_t value, const char* board = "tir") {
    LocalGamesService service(dir.path / "scores.db", player, std::string("name of ") + player);
    bool recorded = false;
    service.ReportScore(board, value, [&](bool ok) { recorded = ok; });
    // The callback writes to a local variable, so the queue has to be drained before this function
    // returns.
    MainThreadQueue::Shared().Drain();
    EXPECT_TRUE(recorded);
  }

  // Rows default to 11 around the player. The player's id also serves as the name here.
  LeaderboardData Load(const char* player, LeaderboardTimeSpan span, int rows = 11,
                       LeaderboardStart start = LeaderboardStart::PlayerCentered) {
    LocalGamesService service(dir.path / "scores.db", player, player);
    service.SetBoardTitle("tir", "Мишень");
    LeaderboardData loaded;
    service.LoadScores("tir", start, rows, span, [&](const LeaderboardData& data) { loaded = data; });
    MainThreadQueue::Shared().Drain();
    return loaded;
  }

  // Flattens a board into text such as "anna:1 boris:2 " so that order and ranks are compared at
  // once. The space after the last entry is part of the expected strings.
  static std::string Ids(const LeaderboardData& data) {
    std::string ids;
    for (const auto& score : data.Scores) ids += score.UserId + ":" + std::to_string(score.Rank) + " ";
    return ids;
  }

  ScratchDir dir;
};

TEST_F(LocalBoards, PeriodsHoldEachPlayersBestOfThatDayWeekOrEver) {
  On("2026-12-28");  // a Monday
  Report("anna", 100);
  Report("boris", 70);
  On("2026-12-29");
  // On this day Boris leads with 60 to 50, while over the week Anna's 100 from Monday still beats
  // his 70. The daily and weekly cases below therefore expect opposite orders.
  Report("anna", 50);
  Report("boris", 60);
  Report("boris", 55);

  struct Case {
    const char* day;
    LeaderboardTimeSpan span;
    const char* ranks;
  };
  // The week runs from Monday to Sunday across the new year: January 3 still sees the December
  // scores, January 4 begins a new week and sees none. All-time scores do not run out.
  const Case cases[] = {
      {"2026-12-29", LeaderboardTimeSpan::Daily, "boris:1 anna:2 "},
      {"2026-12-29", LeaderboardTimeSpan::Weekly, "anna:1 boris:2 "},
      {"2027-01-03", LeaderboardTimeSpan::Weekly, "anna:1 boris:2 "},  // still ISO week 53
      {"2027-01-04", LeaderboardTimeSpan::Weekly, ""},
      {"2027-01-04", LeaderboardTimeSpan::Daily, ""},
      {"2031-06-01", LeaderboardTimeSpan::AllTime, "anna:1 boris:2 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    On(c.day);
    LeaderboardData data = Load("anna", c.span);
    EXPECT_TRUE(data.Valid);
    EXPECT_EQ(data.Title, "Мишень");
    EXPECT_EQ(Ids(data), c.ranks);
  }
  On("2026-12-29");
  LeaderboardData today = Load("boris", LeaderboardTimeSpan::Daily);
  ASSERT_EQ(today.Scores.size(), 2u);
  // The later 55 must not replace the better 60 of the same day.
  EXPECT_EQ(today.Scores[0].Value, 60);
  EXPECT_TRUE(today.Scores[0].IsPlayer);
  EXPECT_EQ(today.Scores[0].When.Day, 29);
  EXPECT_FALSE(today.Scores[1].IsPlayer);
}

TEST_F(LocalBoards, RowsAreCentredOnThePlayerAndTiesShareARank) {
  On("2026-12-29");
  const char* players[] = {"p1", "p2", "p3", "p4", "p5", "p6", "p7"};
  // The two scores of 80 share rank 2 and the next player gets rank 4, so a rank counts the better
  // scores and not the rows above.
  const int64_t values[] = {90, 80, 80, 70, 60, 50, 40};
  for (int i = 0; i < 7; ++i) Report(players[i], values[i]);

  struct Case {
    const char* player;
    int rows;
    const char* ranks;
  };
  // Three rows around p4 are one above and one below. At either end the window shifts to stay
  // full, and asking for 11 rows of 7 gives the whole board.
  const Case cases[] = {
      {"p4", 3, "p3:2 p4:4 p5:5 "},
      {"p1", 3, "p1:1 p2:2 p3:2 "},  // at the top the window cannot start earlier
      {"p7", 3, "p5:5 p6:6 p7:7 "},  // nor end later at the bottom
      {"p4", 11, "p1:1 p2:2 p3:2 p4:4 p5:5 p6:6 p7:7 "},
      {"nobody", 2, "p1:1 p2:2 "},  // a player without a score sees the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + std::to_string(c.rows));
    EXPECT_EQ(Ids(Load(c.player, LeaderboardTimeSpan::Daily, c.rows)), c.ranks);
  }
  // With TopScores the player's own place does not matter: p7 is last and still gets the first two
  // rows.
  EXPECT_EQ(Ids(Load("p7", LeaderboardTimeSpan::Daily, 2, LeaderboardStart::TopScores)), "p1:1 p2:2 ");
}

TEST_F(LocalBoards, CompletesOnlyWhenTheQueueIsDrainedAndRefusesANamelessBoard) {
  LocalGamesService service({}, "anna", "Анна");
  EXPECT_TRUE(service.IsAuthenticated());
  int calls = 0;
  // Starts as true so that the false expected below can only have come from the callback.
  bool recorded = true;
  LeaderboardData loaded;
  std::vector<UserProfile> users;
  // Adds one only on success, so the count of 4 below also proves that the sign-in succeeded.
  service.Authenticate(false, [&](SignInStatus status) { calls += status == SignInStatus::Success; });
  service.ReportScore("", 10, [&](bool ok) { recorded = ok, ++calls; });
  service.LoadScores("", LeaderboardStart::PlayerCentered, 11, LeaderboardTimeSpan::AllTime,
                     [&](const LeaderboardData& data) { loaded = data, ++calls; });
  // An id that is not known is left out of the answer rather than returned empty, so two ids give
  // one profile.
  service.LoadUsers({"ghost", "anna"}, [&](const std::vector<UserProfile>& found) { users = found, ++calls; });
  EXPECT_EQ(calls, 0);
  MainThreadQueue::Shared().Drain();
  EXPECT_EQ(calls, 4);
  EXPECT_FALSE(recorded);
  EXPECT_FALSE(loaded.Valid);
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0].UserName, "Анна");
}

// The scores file as a device leaves it damaged: emptied, noise, cut short, rows of the wrong
// kinds, or a table of another shape. The boards open, a new score is kept and shown, and what
// could not be read is set aside rather than lost.
TEST_F(LocalBoards, ADamagedScoresFileStillKeepsAndShowsTheNextScore) {
  namespace fs = std::filesystem;
  auto write = [](const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  };
  // Written straight into the file, and closed before the service opens it.
  auto rows = [](const fs::path& file, const char* sql) {
    auto db = Database::Open(file, "");
    ASSERT_TRUE(db->Exec(sql)) << db->LastError();
  };
  // One way to spoil the file, and whether the service is expected to move the old file aside or
  // to go on using it.
  struct Damage {
    const char* what;
    std::function<void(const fs::path&)> apply;
    bool setAside;
  };
  const std::vector<Damage> damages = {
      {"emptied", [&](const fs::path& f) { write(f, ""); }, false},
      {"noise", [&](const fs::path& f) { write(f, std::string(6000, 'x')); }, true},
      {"cut short",
       [&](const fs::path& f) {
         {
           // The service lives in its own block so that the file is closed before it is cut.
           // Scores go to seven boards to give the file some size, and no callback is needed for
           // them.
           LocalGamesService service(f, "old", "old");
           for (int i = 0; i < 400; ++i) service.ReportScore("tir" + std::to_string(i % 7), i, nullptr);
           MainThreadQueue::Shared().Drain();
         }
         // The write-ahead log could still hold pages that the cut takes away, so it goes first.
         fs::remove(f.string() + "-wal");
         fs::resize_file(f, fs::file_size(f) / 3);
       },
       true},
      {"rows of the wrong kinds",
       [&](const fs::path& f) {
         { LocalGamesService make(f, "old", "old"); }
         // The service made just before has created the tables, so the file is sound and only the
         // values are odd: text for a number, the largest 64-bit integer, a blob for an id, an
         // impossible date.
         rows(f,
              "INSERT INTO scores VALUES ('tir', 'text', 'много', 'x', 'y', 'garbage');"
              "INSERT INTO scores VALUES ('tir', 'huge', 9223372036854775807, 9223372036854775807, -1, '');"
              "INSERT INTO scores VALUES ('tir', X'00ff', -5, -99999999, 0, '9999-99-99 99:99:99');"
              "INSERT INTO players VALUES ('text', X'c3');");
       },
       false},
      {"a table of another shape",
       [&](const fs::path& f) { rows(f, "CREATE TABLE scores (who TEXT); INSERT INTO scores VALUES ('x');"); }, true},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    const fs::path file = dir.path / "scores.db";
    // SQLite's side files belong to the database of the case before and must not be met by the new
    // one.
    for (const char* tail : {"", "-wal", "-shm"}) fs::remove(file.string() + tail);
    damage.apply(file);

    LocalGamesService service(file, "anna", "Анна");
    bool recorded = false;
    // The report and the load are both asked for before one drain, so the load must already see
    // the score reported ahead of it.
    service.ReportScore("tir", 50, [&](bool ok) { recorded = ok; });
    LeaderboardData loaded;
    service.LoadScores("tir", LeaderboardStart::PlayerCentered, 11, LeaderboardTimeSpan::AllTime,
                       [&](const LeaderboardData& data) { loaded = data; });
    MainThreadQueue::Shared().Drain();
    EXPECT_TRUE(recorded);
    ASSERT_TRUE(loaded.Valid);
    // Looked up by the player flag and not by place, because rows that survived the damage may
    // rank above: the largest integer beats 50.
    const auto anna = std::find_if(loaded.Scores.begin(), loaded.Scores.end(), [](auto& s) { return s.IsPlayer; });
    ASSERT_NE(anna, loaded.Scores.end());
    EXPECT_EQ(anna->Value, 50);
    EXPECT_EQ(anna->When.Year, Calendar::Shared().Now().Year);

    // The next run finds the score where it was kept.
    LocalGamesService again(file, "anna", "Анна");
    EXPECT_EQ(again.Board("tir", LeaderboardTimeSpan::AllTime).size(), loaded.Scores.size());
    bool setAside = false;
    // A file set aside is known by the start of its name. It is removed so that the next case does
    // not count it as its own.
    for (const auto& entry : fs::directory_iterator(dir.path)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("scores.db.damaged")) {
        setAside = true;
        fs::remove(entry.path());
      }
    }
    EXPECT_EQ(setAside, damage.setAside);
  }
}

}  // namespace
}  // namespace ostov
