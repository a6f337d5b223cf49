// The game's own records on the device's store, and the device's leaderboards beside them,
// killed outright at random moments while they save: every restart opens both, the prize money
// matches what was credited less what the bought items cost, and nothing reported as committed
// is missing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>

#include "core/prefs/progress_records.h"
#include "core/prefs/record_fields.h"
#include "core/prefs/settings_records.h"
#include "engine/platform/games_service.h"
#include "engine/platform/main_thread_queue.h"
#include "engine/platform/sqlite_preferences.h"
#include "engine/platform/test_support.h"

namespace talvorek {
namespace {

namespace fs = std::filesystem;

// The trial's own ledger of credited prize money, committed with each credit as a match's
// result would be.
constexpr const char* kCredited = "trial.credited";
constexpr int kItems = 4000;
constexpr const char* kBoard = "trial_board";

std::string Item(int n) { return "trial" + std::to_string(n); }
int Price(int n) { return 40 + (n * 37) % 200; }

// What one commit left, as the saving process tells it.
struct Committed {
  int Credited = 0;
  int Bought = 0;  // items 0 to Bought - 1 are owned
  int Level = 0;   // the checkpoint stored for the first practice course
  int Scores = 0;  // scores on the local board, one for each credit, as a match reports them
};

// The scores on the trial's board, counted straight from the file.
int ScoresOn(const fs::path& file) {
  ostov::LocalGamesService service(file, "trial", "trial");
  return static_cast<int>(service.Board(kBoard, ostov::LeaderboardTimeSpan::AllTime).size());
}

// The saving process: credits, purchases, progress and options, each committed as the game
// commits it, and each reported once its commit has returned. Never returns.
[[noreturn]] void SaveUntilKilled(const fs::path& file, const fs::path& scores, int report, unsigned seed) {
  ostov::Preferences::Install(std::make_unique<ostov::SqlitePreferences>(file));
  ostov::Preferences& store = ostov::Preferences::Shared();
  std::mt19937 random(seed);
  Committed now{store.GetInt(kCredited, 0), 0, 0, ScoresOn(scores)};
  while (GoldDevicePrefs().Load(Item(now.Bought))) ++now.Bought;
  LevelsPrefs levels;
  levels.Load();
  now.Level = levels.Levels.at("PracticShoting1_History");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline && now.Bought < kItems) {
    switch (random() % 4) {
      case 0: {
        const int prize = 1 + static_cast<int>(random() % 300);
        GoldPrefs().AddGold(prize);
        store.SetInt(kCredited, now.Credited + prize);
        store.Flush();
        now.Credited += prize;
        {
          // Each score under a player of its own, so that the board's length counts them.
          ostov::LocalGamesService player(scores, "player" + std::to_string(now.Scores), "player");
          bool saved = false;
          player.ReportScore(kBoard, prize, [&](bool ok) { saved = ok; });
          ostov::MainThreadQueue::Shared().Drain();
          if (saved) ++now.Scores;
        }
        break;
      }
      case 1:
        if (GoldDevicePrefs().Buy(Item(now.Bought), Price(now.Bought))) ++now.Bought;
        break;
      case 2:
        levels.Levels.at("PracticShoting1_History") = now.Level + 1;
        levels.Save();
        ++now.Level;
        break;
      default:
        GameSettingsPrefs().Save();
        break;
    }
    if (write(report, &now, sizeof now) != sizeof now) _exit(2);
  }
  _exit(3);
}

TEST(StoreUnderKill, TwoHundredKillsWhileSavingLoseNothingCommitted) {
  ostov::testing::ScratchDir dir;
  const fs::path file = dir.path / "preferences.db";
  const fs::path scores = dir.path / "scores.db";
  std::mt19937 random(2026);
  Committed last;
  int killedMidway = 0;
  for (int trial = 0; trial < 200; ++trial) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveUntilKilled(file, scores, fds[1], static_cast<unsigned>(trial));
    }
    close(fds[1]);
    // A kill while the store opens, or after some commits, at a moment inside the next one.
    const int commits = static_cast<int>(random() % 40);
    Committed reported = last;
    for (int i = 0; i < commits; ++i)
      ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported)) << trial;
    usleep(static_cast<useconds_t>(random() % 3000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the saving process ended by itself";
    // Commits that were reported before the kill but not yet read.
    Committed more;
    while (read(fds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) reported = more;
    close(fds[0]);
    killedMidway += commits > 0 ? 1 : 0;

    // The restart.
    ostov::SqlitePreferences store(file);
    ASSERT_TRUE(store.IsPersistent()) << trial;
    ASSERT_TRUE(store.SetAsidePath().empty()) << "trial " << trial << ": the store was found damaged";
    Committed found{store.GetInt(kCredited, 0), 0, 0};
    int spent = 0;
    for (; store.GetInt("device" + Item(found.Bought), 0) == 1; ++found.Bought) spent += Price(found.Bought);
    EXPECT_FALSE(store.HasKey("device" + Item(found.Bought + 1))) << trial << ": items are bought in order";
    EXPECT_EQ(store.GetInt(GoldPrefs::Key, 0), found.Credited - spent)
        << "trial " << trial << ": the prize money disagrees with the credits and the purchases";
    // A record is there whole or, when the kill came before its first commit, not at all.
    if (store.HasKey(LevelsPrefs::Key)) {
      const auto fields = record::Split(store.GetString(LevelsPrefs::Key));
      ASSERT_EQ(fields.size(), 20U) << trial << ": " << store.GetString(LevelsPrefs::Key);
      ASSERT_TRUE(record::ParseInt(fields[16], found.Level)) << trial;
    }
    if (store.HasKey(GameSettingsPrefs::Key)) {
      EXPECT_EQ(record::Split(store.GetString(GameSettingsPrefs::Key)).size(), 22U) << trial;
    }

    EXPECT_GE(found.Credited, reported.Credited) << "trial " << trial << ": a committed credit was lost";
    EXPECT_GE(found.Bought, reported.Bought) << "trial " << trial << ": a committed purchase was lost";
    EXPECT_GE(found.Level, reported.Level) << "trial " << trial << ": a committed checkpoint was lost";
    found.Scores = ScoresOn(scores);
    EXPECT_GE(found.Scores, reported.Scores) << "trial " << trial << ": a committed score was lost";
    last = found;
  }
  EXPECT_GT(killedMidway, 150);
  EXPECT_GT(last.Bought, 0);
  EXPECT_GT(last.Scores, 0);
}

}  // namespace
}  // namespace talvorek
