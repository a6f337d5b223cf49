/*
 * Sets up the device's services at start and does their share of work at the end of a frame.
 * InstallDevicePlatform settles the data directory first, because the preferences, the scores and
 * the device information are built from it.
 */
#include "engine/platform/platform.h"

#include <system_error>

#include "engine/platform/data_directory.h"
#include "engine/platform/device.h"
#include "engine/platform/games_service.h"
#include "engine/platform/http.h"
#include "engine/platform/main_thread_queue.h"
#include "engine/platform/notifications.h"
#include "engine/platform/sqlite_preferences.h"
#include "engine/platform/store_page.h"

namespace ostov {

namespace {
std::filesystem::path PlayerPicture() {
  // The picture desktop sessions show for the user, where one was chosen.
  std::filesystem::path face = UserHomeDirectory() / ".face";
  std::error_code error;
  // With an error code passed in, a path that cannot be examined counts as no picture instead of
  // throwing.
  return std::filesystem::is_regular_file(face, error) ? face : std::filesystem::path();
}
}  // namespace

DevicePlatform InstallDevicePlatform(const GameOptions& options, const char* application) {
  DevicePlatform platform;
  std::filesystem::path wanted = options.DataDir.empty() ? UserDataDirectory(application) : options.DataDir;
  platform.DataDir = PrepareDataDirectory(wanted).value_or(std::filesystem::path());
  // Without a usable directory both databases get an empty path; joining the name to it would give
  // a relative path in the current directory.
  auto file = [&](const char* name) { return platform.DataDir.empty() ? platform.DataDir : platform.DataDir / name; };

  Preferences::Install(std::make_unique<SqlitePreferences>(file("preferences.db")));
  std::string login = UserLoginName();
  GamesService::Install(std::make_unique<LocalGamesService>(file("scores.db"), login, login, PlayerPicture()));
  HttpClient::Install(std::make_unique<CurlHttpClient>());
  DeviceInfo::Install(std::make_unique<SystemDeviceInfo>(platform.DataDir.empty() ? wanted : platform.DataDir));
  Notifications::Install(std::make_unique<LogNotifications>());
  ReviewService::Install(std::make_unique<UnavailableReviewService>());
  AddressOpener::Install(std::make_unique<SpawnAddressOpener>());
  return platform;
}

void EndPlatformFrame(double unscaledSeconds) {
  // Completions run first, so a notification they schedule without delay fires in this same frame,
  // and preferences they write are part of the flush below.
  MainThreadQueue::Shared().Drain();
  Notifications::Shared().Update(unscaledSeconds);
  Preferences& preferences = Preferences::Shared();
  if (preferences.HasPendingWrites()) preferences.Flush();
}

}  // namespace ostov
