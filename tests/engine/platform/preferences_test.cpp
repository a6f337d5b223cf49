/*
 * Checks that the preference store keeps its values in an SQLite file through restarts, damage and
 * sudden death, and that it works from memory when it has no place to write. A restart is played
 * by closing one store and opening another on the same file. Writes wait in the store until Flush
 * or closing commits them together. The tests for damage and for a missing directory also count
 * log lines, so that a problem is reported once.
 */
#include "engine/platform/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/platform/data_directory.h"
#include "engine/platform/database.h"
#include "engine/platform/test_support.h"

namespace ostov {
namespace {

using testing::LogRecorder;
using testing::ScratchDir;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes over part of a file and leaves the rest as it was. Opening for both reading and writing
// keeps the contents but fails if there is no file, so the second open creates it.
void WriteFile(const fs::path& path, const std::string& bytes, std::streamoff offset = 0) {
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(path, std::ios::binary | std::ios::out);
  out.seekp(offset);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(SqlitePreferences, KeepsKindsAndDeletionsAcrossARestart) {
  ScratchDir dir;
  fs::path file = dir.path / "preferences.db";
  {
    SqlitePreferences store(file);
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("TournamentExp", 2147483647);
    store.SetString("GameSettings", "True;False;800;Стрелок");
    store.SetString("Digits", "42");  // a text of digits stays a text
    store.SetInt("Gone", 1);
    // Flushed before the deletion, so that the key is really in the file and DeleteKey has a
    // stored row to remove.
    store.Flush();
    store.DeleteKey("Gone");
    EXPECT_TRUE(store.HasPendingWrites());
    store.Flush();
    EXPECT_FALSE(store.HasPendingWrites());
  }
  SqlitePreferences again(file);
  EXPECT_EQ(again.GetInt("TournamentExp"), 2147483647);
  EXPECT_EQ(again.GetString("GameSettings"), "True;False;800;Стрелок");
  EXPECT_EQ(again.GetString("Digits"), "42");
  // Asking for a number where a text is kept gives the default, even if the text looks like a
  // number.
  EXPECT_EQ(again.GetInt("Digits", -1), -1);
  EXPECT_FALSE(again.HasKey("Gone"));
}

TEST(SqlitePreferences, DeleteAllThenWritesCommitTogether) {
  ScratchDir dir;
  fs::path file = dir.path / "preferences.db";
  {
    SqlitePreferences store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.Flush();
    // The deletion and the new value wait for the same flush. Applied in the order they were made,
    // they remove a and b but leave c.
    store.DeleteAll();
    store.SetInt("c", 3);
    store.Flush();
  }
  SqlitePreferences again(file);
  EXPECT_FALSE(again.HasKey("a"));
  EXPECT_FALSE(again.HasKey("b"));
  EXPECT_EQ(again.GetInt("c"), 3);
}

TEST(SqlitePreferences, CommitsPendingWritesWhenClosed) {
  ScratchDir dir;
  fs::path file = dir.path / "preferences.db";
  { SqlitePreferences(file).SetString("LevelLastHappend", "3"); }
  // The store that wrote this was a temporary, gone at the end of its statement and never flushed,
  // so closing it must have committed the value.
  EXPECT_EQ(SqlitePreferences(file).GetString("LevelLastHappend"), "3");
}

// A damaged file must never be overwritten: the player (or a developer) may still want it.
TEST(SqlitePreferences, SetsADamagedFileAsideAndStartsWithDefaults) {
  enum class Kind { Noise, BrokenPage, OtherShape };
  struct Damage {
    const char* name;
    Kind kind;  // the whole file is noise, a page inside a real database is, or the file is sound
                // but its table is not the store's
  };
  for (Damage damage : {Damage{"noise", Kind::Noise}, Damage{"broken page", Kind::BrokenPage},
                        Damage{"a table of another shape", Kind::OtherShape}}) {
    SCOPED_TRACE(damage.name);
    ScratchDir dir;
    fs::path file = dir.path / "preferences.db";
    if (damage.kind == Kind::Noise) {
      WriteFile(file, std::string(6000, 'x'));
    } else if (damage.kind == Kind::BrokenPage) {
      {
        SqlitePreferences store(file);
        // Two hundred values of 100 characters take some 20000 bytes, enough to fill several
        // pages, so there is real data where the noise is written next.
        for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        store.Flush();
      }
      // SQLite's usual page is 4096 bytes, so this spoils the second one and leaves the first,
      // with the file header, intact. The file still looks like a database when it is opened.
      WriteFile(file, std::string(4096, '\xee'), 4096);
    } else {
      // Closed before the store opens, so that the table is in the file itself.
      ASSERT_TRUE(Database::Open(file, "CREATE TABLE preferences (name TEXT); INSERT INTO preferences VALUES ('key1');")
                      ->Persistent);
    }
    // Taken before the store touches the file, to show below that the copy set aside is the same
    // byte for byte.
    std::string before = ReadFile(file);

    LogRecorder log;
    SqlitePreferences store(file);
    EXPECT_TRUE(store.IsPersistent());
    // Two of the three files did hold key1, yet the store starts empty instead of using what it
    // can still read.
    EXPECT_FALSE(store.HasKey("key1"));
    ASSERT_FALSE(store.SetAsidePath().empty());
    EXPECT_EQ(ReadFile(store.SetAsidePath()), before);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("damaged"), std::string::npos);

    store.SetInt("fresh", 1);
    // The new file in the old place must work as usual: a second store opened on it finds the
    // value.
    store.Flush();
    EXPECT_EQ(SqlitePreferences(file).GetInt("fresh"), 1);
  }
}

TEST(SqlitePreferences, AnUnwritableDirectoryLeavesTheGameOnMemory) {
  ScratchDir dir;
  // An ordinary file stands where a parent directory is needed, so the directory below it cannot
  // be made.
  WriteFile(dir.path / "occupied", "a file where the directory should be");
  LogRecorder log;
  auto prepared = PrepareDataDirectory(dir.path / "occupied" / "talvorek");
  EXPECT_FALSE(prepared.has_value());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("occupied"), std::string::npos);

  // No directory was prepared, so the store gets an empty path and keeps its values in memory.
  // Setting, flushing and reading still work, and no second line is logged.
  SqlitePreferences store(prepared.value_or(fs::path()));
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("experience", 5);
  store.Flush();
  EXPECT_EQ(store.GetInt("experience"), 5);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(DataDirectory, FollowsTheBaseDirectoryRules) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied, because the text that getenv points to may change once setenv is called.
  std::string saved = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(UserDataDirectory("talvorek"), fs::path("/srv/data/talvorek"));
  // A relative path in this variable is to be ignored, so the default under the home directory is
  // expected.
  setenv("XDG_DATA_HOME", "relative/data", 1);
  EXPECT_EQ(UserDataDirectory("talvorek"), fs::path(std::getenv("HOME")) / ".local/share/talvorek");
  // The environment belongs to the whole process, so it is put back as found, including the case
  // where the variable was not set.
  if (oldXdg) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

// A child saves in a loop and tells the parent each round it has committed; the parent kills
// it at a moment of its choosing. Whatever the moment, a restart must find the last reported
// round (or a later one, if the kill came between the commit and the report) whole.
TEST(SqlitePreferences, SurvivesBeingKilledWhileSaving) {
  ScratchDir dir;
  fs::path file = dir.path / "preferences.db";
  for (int trial = 0; trial < 12; ++trial) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      SqlitePreferences store(file);
      // Goes on from the last round in the file, so the numbers keep growing from one trial to the
      // next.
      for (int round = store.GetInt("round") + 1;; ++round) {
        store.SetInt("round", round);
        for (int i = 0; i < 20; ++i) store.SetString("slot" + std::to_string(i), std::to_string(round) + "-payload");
        store.Flush();
        // Sent only after Flush has returned, so a number that the parent reads stands for a
        // finished commit. The child leaves through _exit so that it does not run the parent's
        // test cleanup.
        if (write(pipeFds[1], &round, sizeof round) != sizeof round) _exit(1);
      }
    }
    // With its own writing end closed, the parent's read ends if the child dies early, instead of
    // waiting for ever.
    close(pipeFds[1]);
    int reported = 0;
    // The kill comes later with each trial: after 3 reports in the first and 80 in the last, then
    // up to 1650 microseconds more, so that it falls at different points of a save.
    for (int reads = 0; reads < 3 + trial * 7; ++reads) {
      ASSERT_EQ(read(pipeFds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    }
    usleep(static_cast<useconds_t>(trial * 150));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    SqlitePreferences store(file);
    int round = store.GetInt("round");
    EXPECT_GE(round, reported) << "trial " << trial;
    // The round and its 20 slots were flushed together, so slots from another round would mean
    // that a save was kept only in part.
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(store.GetString("slot" + std::to_string(i)), std::to_string(round) + "-payload");
    }
    // A kill must not make the file look damaged, so nothing is set aside.
    EXPECT_TRUE(store.SetAsidePath().empty());
  }
}

}  // namespace
}  // namespace ostov
