#pragma once
// The games service: sign-in, the player's name and picture, score boards. Every call that
// takes a completion finishes later, through the main-thread queue, never inside the call.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"

namespace ostov {

class Database;

enum class SignInStatus { Success, InternalError, Canceled };
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };
enum class LeaderboardStart { TopScores, PlayerCentered };

struct LeaderboardScore {
  std::string UserId;
  int64_t Rank = 0;  // 1 for the best; equal values share a rank
  int64_t Value = 0;
  std::string FormattedValue;
  Date When;  // local time the score was reported
  bool IsPlayer = false;
};

struct LeaderboardData {
  bool Valid = false;  // false: the board could not be loaded (no scores list at all)
  std::string Id;
  std::string Title;
  LeaderboardTimeSpan TimeSpan = LeaderboardTimeSpan::AllTime;
  std::vector<LeaderboardScore> Scores;  // best first
};

struct UserProfile {
  std::string Id;
  std::string UserName;
};

class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual void Activate() = 0;
  virtual bool IsAuthenticated() const = 0;
  // `manual`: the player asked for it, rather than the start-up.
  virtual void Authenticate(bool manual, std::function<void(SignInStatus)> done) = 0;
  virtual std::string PlayerId() const = 0;
  virtual std::string PlayerName() const = 0;
  // A picture file of the player; empty when the service has none.
  virtual std::filesystem::path PlayerPicture() const = 0;
  // `done` hears whether the score was recorded.
  virtual void ReportScore(const std::string& board, int64_t value, std::function<void(bool)> done) = 0;
  virtual void LoadScores(const std::string& board, LeaderboardStart start, int rows, LeaderboardTimeSpan span,
                          std::function<void(const LeaderboardData&)> done) = 0;
  // Profiles of the known ids, in the order asked; unknown ids are left out.
  virtual void LoadUsers(const std::vector<std::string>& ids,
                         std::function<void(const std::vector<UserProfile>&)> done) = 0;

  // The service's own board screen belongs to the interface toolkit, which registers how to
  // open it; until then a request to show a board is only logged.
  void ShowLeaderboard(const std::string& board);
  void SetLeaderboardScreen(std::function<void(const std::string& board)> open);

  static GamesService& Shared();
  static void Install(std::unique_ptr<GamesService> service);

 private:
  std::function<void(const std::string&)> _openScreen;
};

// The service of this device: the player is signed in under the user's login, and each
// board holds the scores really reported on this device, with their dates.
class LocalGamesService : public GamesService {
 public:
  // `file` empty: the scores live in memory for this run.
  LocalGamesService(const std::filesystem::path& file, const std::string& playerId, const std::string& playerName,
                    std::filesystem::path picture = {});
  ~LocalGamesService() override;

  void Activate() override {}
  bool IsAuthenticated() const override { return true; }
  void Authenticate(bool manual, std::function<void(SignInStatus)> done) override;
  std::string PlayerId() const override { return _playerId; }
  std::string PlayerName() const override { return _playerName; }
  std::filesystem::path PlayerPicture() const override { return _picture; }
  void ReportScore(const std::string& board, int64_t value, std::function<void(bool)> done) override;
  void LoadScores(const std::string& board, LeaderboardStart start, int rows, LeaderboardTimeSpan span,
                  std::function<void(const LeaderboardData&)> done) override;
  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(const std::vector<UserProfile>&)> done) override;

  // The title a board shows; a board without one shows its identifier.
  void SetBoardTitle(const std::string& board, const std::string& title);
  // The whole board for a period, best first, synchronously (what LoadScores picks rows from).
  std::vector<LeaderboardScore> Board(const std::string& board, LeaderboardTimeSpan span) const;

 private:
  std::unique_ptr<Database> _db;
  std::string _playerId;
  std::string _playerName;
  std::filesystem::path _picture;
  std::map<std::string, std::string> _titles;
};

// A service for tests, answering as its fields say.
class FakeGamesService : public GamesService {
 public:
  struct Report {
    std::string Board;
    int64_t Value = 0;
  };

  void Activate() override { ++Activations; }
  bool IsAuthenticated() const override { return SignedIn; }
  void Authenticate(bool manual, std::function<void(SignInStatus)> done) override;
  std::string PlayerId() const override { return Id; }
  std::string PlayerName() const override { return Name; }
  std::filesystem::path PlayerPicture() const override { return Picture; }
  void ReportScore(const std::string& board, int64_t value, std::function<void(bool)> done) override;
  void LoadScores(const std::string& board, LeaderboardStart start, int rows, LeaderboardTimeSpan span,
                  std::function<void(const LeaderboardData&)> done) override;
  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(const std::vector<UserProfile>&)> done) override;

  bool SignedIn = true;
  SignInStatus SignInAnswer = SignInStatus::Success;  // a success also signs the player in
  bool ReportsSucceed = true;
  std::string Id = "player";
  std::string Name = "Player";
  std::filesystem::path Picture;
  std::map<std::string, LeaderboardData> Boards;  // by board identifier; others load as invalid
  std::vector<UserProfile> Profiles;
  // What the game did.
  int Activations = 0;
  int SignInRequests = 0;
  int ManualSignInRequests = 0;
  std::vector<Report> Reports;
};

}  // namespace ostov
