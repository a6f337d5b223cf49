/*
 * Gives access to the installed games service, passes board requests on to a registered screen,
 * and implements the scripted service. The scripted calls record what was asked and work out their
 * answer at once, then post the completion to the main-thread queue. The answer is copied into the
 * posted call, so changing a field afterwards does not alter one already on its way.
 */
#include "engine/platform/games_service.h"

#include "engine/base/log.h"
#include "engine/platform/main_thread_queue.h"
#include "engine/platform/shared_service.h"

namespace ostov {

namespace {
// Until the application installs the device's service, an in-memory one under a plain name.
class DefaultGamesService : public LocalGamesService {
 public:
  DefaultGamesService() : LocalGamesService({}, "player", "Player") {}
};
}  // namespace

GamesService& GamesService::Shared() { return *SharedService<GamesService, DefaultGamesService>(); }

void GamesService::Install(std::unique_ptr<GamesService> service) {
  InstallService<GamesService, DefaultGamesService>(std::move(service));
}

void GamesService::ShowLeaderboard(const std::string& board) {
  // The callback belongs to this service object, so another instance needs its own registration.
  if (_openScreen) {
    _openScreen(board);
  } else {
    Log::Info("No board screen to show \"{}\" on", board);
  }
}

void GamesService::SetLeaderboardScreen(std::function<void(const std::string&)> open) { _openScreen = std::move(open); }

void FakeGamesService::Authenticate(bool manual, std::function<void(SignInStatus)> done) {
  ++SignInRequests;
  if (manual) ++ManualSignInRequests;
  // SignedIn changes before `done` runs; any other answer leaves it as it was.
  if (SignInAnswer == SignInStatus::Success) SignedIn = true;
  MainThreadQueue::Shared().Post([done = std::move(done), status = SignInAnswer] {
    if (done) done(status);
  });
}

void FakeGamesService::ReportScore(const std::string& board, int64_t value, std::function<void(bool)> done) {
  // Recorded even when ReportsSucceed is false, so refused reports can be counted too.
  Reports.push_back({board, value});
  MainThreadQueue::Shared().Post([done = std::move(done), ok = ReportsSucceed] {
    if (done) done(ok);
  });
}

void FakeGamesService::LoadScores(const std::string& board, LeaderboardStart, int, LeaderboardTimeSpan span,
                                  std::function<void(const LeaderboardData&)> done) {
  LeaderboardData data;
  // An unknown board keeps Valid false and an empty Id. A known one comes back whole, whatever
  // start and row count were asked.
  if (auto it = Boards.find(board); it != Boards.end()) data = it->second;
  data.TimeSpan = span;
  MainThreadQueue::Shared().Post([done = std::move(done), data = std::move(data)] {
    if (done) done(data);
  });
}

void FakeGamesService::LoadUsers(const std::vector<std::string>& ids,
                                 std::function<void(const std::vector<UserProfile>&)> done) {
  std::vector<UserProfile> found;
  for (const auto& id : ids) {
    for (const auto& profile : Profiles) {
      // The first profile with the id wins; an id asked twice is returned twice.
      if (profile.Id == id) {
        found.push_back(profile);
        break;
      }
    }
  }
  MainThreadQueue::Shared().Post([done = std::move(done), found = std::move(found)] {
    if (done) done(found);
  });
}

}  // namespace ostov
