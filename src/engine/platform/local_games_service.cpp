/*
 * Keeps leaderboards in an SQLite database on the device. Each reported score adds a row stamped
 * with the local day and ISO week, and rankings are worked out from those rows when they are asked
 * for. Queries run at once on the calling thread, but the answers go through the main-thread
 * queue, so a callback runs at a later drain and not inside the call that asked. Signing in needs
 * no account and reports success.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/platform/database.h"
#include "engine/platform/games_service.h"
#include "engine/platform/main_thread_queue.h"

namespace ostov {

namespace {

// The index narrows a daily query by board and day; the weekly and all-time queries can use only
// its board part.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS scores (
  board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL,
  day INTEGER NOT NULL,   -- local day, counted from 1970-01-01
  week INTEGER NOT NULL,  -- ISO week as year * 100 + week
  at TEXT NOT NULL        -- local time, YYYY-MM-DD HH:MM:SS
);
CREATE INDEX IF NOT EXISTS scores_by_board ON scores (board, day);
CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL) WITHOUT ROWID;
)";

constexpr const char* kAddPlayer = "INSERT OR REPLACE INTO players (id, name) VALUES (?1, ?2)";
constexpr const char* kInsert =
    "INSERT INTO scores (board, player, value, day, week, at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kPlayerName = "SELECT name FROM players WHERE id = ?1";
// Each player's best of the period; of equal values the one reached first ranks higher.
// SQLite takes the other columns from the row that holds the maximum.
constexpr const char* kBest[] = {
    "SELECT player, MAX(value) AS best, at FROM scores WHERE board = ?1 AND day = ?2 "
    "GROUP BY player ORDER BY best DESC, at ASC, player ASC",
    "SELECT player, MAX(value) AS best, at FROM scores WHERE board = ?1 AND week = ?2 "
    "GROUP BY player ORDER BY best DESC, at ASC, player ASC",
    "SELECT player, MAX(value) AS best, at FROM scores WHERE board = ?1 AND ?2 = ?2 "
    "GROUP BY player ORDER BY best DESC, at ASC, player ASC",
};

// Uses the ISO year, not the calendar year, so a week that crosses New Year keeps one key:
// 2024-12-30 lies in week 1 of 2025 and gives 202501.
int64_t WeekKey(const Date& date) { return date.IsoWeekYear() * 100 + date.IsoWeek(); }

// Zero-padded with the largest unit first, so comparing two texts compares the times. The
// tie-break on `at` in kBest relies on this.
std::string TimeText(const Date& d) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", d.Year, d.Month, d.Day, d.Hour, d.Minute, d.Second);
}

Date ParseTime(const std::string& text) {
  Date d;
  std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &d.Year, &d.Month, &d.Day, &d.Hour, &d.Minute, &d.Second);
  return d;
}

// The value moves into the posted closure, so it outlives the caller's locals until the drain. An
// empty callback is allowed and does nothing.
template <typename T>
void Complete(std::function<void(const T&)> done, T value) {
  MainThreadQueue::Shared().Post([done = std::move(done), value = std::move(value)] {
    if (done) done(value);
  });
}

}  // namespace

LocalGamesService::LocalGamesService(const std::filesystem::path& file, const std::string& playerId,
                                     const std::string& playerName, std::filesystem::path picture)
    : _db(Database::Open(file, kSchema, {kAddPlayer, kInsert, kPlayerName, kBest[0], kBest[1], kBest[2]})),
      _playerId(playerId),
      _playerName(playerName),
      _picture(std::move(picture)) {
  // Written on every start: a changed name replaces the old one under the same id, and LoadUsers
  // can find the player before any score exists.
  Statement player(_db->Handle(), kAddPlayer);
  player.Bind(1, _playerId).Bind(2, _playerName).Run();
}

LocalGamesService::~LocalGamesService() = default;

void LocalGamesService::Authenticate(bool, std::function<void(SignInStatus)> done) {
  MainThreadQueue::Shared().Post([done = std::move(done)] {
    if (done) done(SignInStatus::Success);
  });
}

// A report below the player's best is stored as well, because it may still be the best of its own
// day or week. An empty board name stores nothing and reports false.
void LocalGamesService::ReportScore(const std::string& board, int64_t value, std::function<void(bool)> done) {
  bool ok = false;
  if (!board.empty()) {
    Date now = Calendar::Shared().Now();
    Statement insert(_db->Handle(), kInsert);
    ok = insert.Bind(1, board)
             .Bind(2, _playerId)
             .Bind(3, value)
             .Bind(4, now.DaysSinceEpoch())
             .Bind(5, WeekKey(now))
             .Bind(6, TimeText(now))
             .Run();
    if (!ok) Log::Warning("The score for {} could not be saved: {}", board, _db->LastError());
  }
  MainThreadQueue::Shared().Post([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

std::vector<LeaderboardScore> LocalGamesService::Board(const std::string& board, LeaderboardTimeSpan span) const {
  Date now = Calendar::Shared().Now();
  int64_t period = span == LeaderboardTimeSpan::Daily ? now.DaysSinceEpoch() : WeekKey(now);
  // The time span's value is the index into kBest, so the two must keep the same order: day, week,
  // all time. The all-time query has no period; its `?2 = ?2` is there so that the same two binds
  // fit all three.
  Statement select(_db->Handle(), kBest[static_cast<int>(span)]);
  select.Bind(1, board).Bind(2, period);
  std::vector<LeaderboardScore> scores;
  while (select.Step() == SQLITE_ROW) {
    LeaderboardScore score;
    score.UserId = select.Text(0);
    score.Value = select.Int(1);
    score.FormattedValue = std::to_string(score.Value);
    score.When = ParseTime(select.Text(2));
    score.IsPlayer = score.UserId == _playerId;
    // Equal values share a rank and the next lower one skips ahead: 90, 80, 80, 70 rank 1, 2, 2,
    // 4. Looking only at the previous row works because the query sorts by falling value.
    bool tied = !scores.empty() && scores.back().Value == score.Value;
    score.Rank = tied ? scores.back().Rank : static_cast<int64_t>(scores.size()) + 1;
    scores.push_back(std::move(score));
  }
  return scores;
}

void LocalGamesService::LoadScores(const std::string& board, LeaderboardStart start, int rows, LeaderboardTimeSpan span,
                                   std::function<void(const LeaderboardData&)> done) {
  LeaderboardData data;
  data.Id = board;
  data.TimeSpan = span;
  data.Valid = !board.empty();
  auto title = _titles.find(board);
  data.Title = title != _titles.end() ? title->second : board;
  if (data.Valid) {
    std::vector<LeaderboardScore> all = Board(board, span);
    // At least one row is wanted even when `rows` is zero or negative, and no more than the board
    // holds.
    size_t count = std::min(all.size(), static_cast<size_t>(std::max(rows, 1)));
    size_t first = 0;
    auto player = std::find_if(all.begin(), all.end(), [](const auto& s) { return s.IsPlayer; });
    // A player with no score in this period gets the top of the board instead.
    if (start == LeaderboardStart::PlayerCentered && player != all.end()) {
      size_t at = static_cast<size_t>(player - all.begin());
      // Puts the player mid-page, kept inside the list at both ends. With 10 scores and 5 rows,
      // index 7 gives min(7 - 2, 10 - 5) = 5. Index 1 is not above 2, so the page starts at 0;
      // subtracting there would wrap, as the values are unsigned.
      first = std::min(at > count / 2 ? at - count / 2 : 0, all.size() - count);
    }
    data.Scores.assign(all.begin() + static_cast<std::ptrdiff_t>(first),
                       all.begin() + static_cast<std::ptrdiff_t>(first + count));
  }
  Complete(std::move(done), std::move(data));
}

// Ids without a row are left out, so the answer can be shorter than `ids` and must be matched by
// id, not by position.
void LocalGamesService::LoadUsers(const std::vector<std::string>& ids,
                                  std::function<void(const std::vector<UserProfile>&)> done) {
  std::vector<UserProfile> found;
  Statement select(_db->Handle(), kPlayerName);
  for (const auto& id : ids) {
    select.Bind(1, id);
    if (select.Step() == SQLITE_ROW) found.push_back({id, select.Text(0)});
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    select.Reset();
  }
  Complete(std::move(done), std::move(found));
}

// Titles are held in memory, not in the database; LoadScores shows the board's id when none was
// set.
void LocalGamesService::SetBoardTitle(const std::string& board, const std::string& title) { _titles[board] = title; }

}  // namespace ostov
