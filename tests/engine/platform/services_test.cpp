// The small services: device, notifications, the rating flow, opening addresses, options,
// and the end of a frame.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/device.h"
#include "engine/platform/games_service.h"
#include "engine/platform/http.h"
#include "engine/platform/main_thread_queue.h"
#include "engine/platform/notifications.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/sqlite_preferences.h"
#include "engine/platform/store_page.h"
#include "engine/platform/test_support.h"

namespace ostov {
namespace {

using testing::LogRecorder;
using testing::ScratchDir;
namespace fs = std::filesystem;

// The language is the part before the underscore or the dot. "C", "POSIX" and an empty name stand
// for no language, so they fall back to "en".
TEST(Device, LanguageComesFromTheLocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "ru"}, {"en_GB", "en"}, {"de", "de"}, {"C.UTF-8", "en"}, {"POSIX", "en"}, {"", "en"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Device, TheSystemAnswersPlausiblyAndKeepsTheMachineIdToItself) {
  ScratchDir dir;
  SystemDeviceInfo device(dir.path);
  EXPECT_GT(device.MemoryMegabytes(), 64.0f);
  EXPECT_GT(device.FreeStorageMegabytes(), 0);
  std::string id = device.DeviceIdentifier();
  // The identifier has a fixed length, and a second object over the same directory must give the
  // same one, so it can't be made up anew by each instance.
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(id, SystemDeviceInfo(dir.path).DeviceIdentifier());
  std::ifstream machine("/etc/machine-id");
  std::string raw;
  if (std::getline(machine, raw) && !raw.empty()) {
    // This would catch an identifier that is merely a piece cut out of the machine id. Where the
    // file can't be read or starts with an empty line there is nothing to compare, and the check
    // is skipped.
    EXPECT_EQ(raw.find(id), std::string::npos);
  }
  EXPECT_EQ(device.ApplicationVersion(), BuildVersion());
  EXPECT_NE(BuildVersion().find('.'), std::string::npos);
}

TEST(LogNotifications, DeliversEachWhenItsDelayHasPassedOnItsChannel) {
  LogNotifications service;
  service.RegisterChannel({"talvorek_channel_id", "Талворек", "first", NotificationImportance::High});
  // Registering an id again replaces the channel: one stays, with the later description.
  service.RegisterChannel({"talvorek_channel_id", "Талворек", "Оповещение", NotificationImportance::High});
  ASSERT_EQ(service.Channels().size(), 1u);
  EXPECT_EQ(service.Channels()[0].Description, "Оповещение");

  // "second" is scheduled before "first" with the same delay, so the delivery order below shows
  // that ties keep the order of scheduling.
  service.Schedule({"second", "b", "icon_sniper", "talvorek_channel_id", 5});
  service.Schedule({"first", "a", "icon_sniper", "talvorek_channel_id", 5});
  service.Schedule({"later", "c", "icon_sniper", "talvorek_channel_id", 30});
  service.Schedule({"lost", "d", "icon_sniper", "no_such_channel", 0});
  // The recorder starts after the scheduling, so the one line it catches must come from Update and
  // not from Schedule.
  LogRecorder log;
  service.Update(4.9);
  EXPECT_TRUE(service.Delivered().empty());
  ASSERT_EQ(log.lines.size(), 1u);  // the one without a channel
  EXPECT_NE(log.lines[0].find("no_such_channel"), std::string::npos);
  // 4.9 + 0.1 reaches the delay of 5, and a notification is due as soon as its delay is reached,
  // not only once it is exceeded.
  service.Update(0.1);
  ASSERT_EQ(service.Delivered().size(), 2u);
  EXPECT_EQ(service.Delivered()[0].Title, "second");
  EXPECT_EQ(service.Delivered()[1].Title, "first");
  EXPECT_EQ(service.Scheduled(), 1u);
  // The delays count from scheduling: 5 seconds have passed already, so 25 more make the 30 that
  // "later" waits for.
  service.Update(25);
  EXPECT_EQ(service.Delivered().size(), 3u);
  EXPECT_EQ(service.Scheduled(), 0u);
}

TEST(StorePage, TheRatingDialogIsUnavailableAndSaysSoLater) {
  UnavailableReviewService review;
  std::string requestError, launchError;
  review.RequestReviewInfo([&](const ReviewInfo& info) { requestError = info.Error; });
  review.LaunchReview({}, [&](const std::string& error) { launchError = error; });
  // Nothing may be reported from inside the calls themselves. The answers wait in the main thread
  // queue until Drain, and the captured strings have to live until then.
  EXPECT_TRUE(requestError.empty());
  MainThreadQueue::Shared().Drain();
  EXPECT_FALSE(requestError.empty());
  EXPECT_FALSE(launchError.empty());
}

// The address reaches the opener as one argument, whatever it holds: with `touch` as the
// opener, exactly one file of exactly that name appears.
TEST(StorePage, OpensAnAddressAsOneArgumentWithNoShell) {
  ScratchDir dir;
  SpawnAddressOpener opener("touch");
  // A shell would split this at the semicolon and run both substitutions, which would leave other
  // files behind.
  std::string address = (dir.path / "page; touch injected $(touch subshell) `touch tick`").string();
  ASSERT_TRUE(opener.Open(address));
  // Open returns without waiting for the program to finish, so the file is polled for, up to 200
  // times 10 ms, or two seconds.
  for (int i = 0; i < 200 && !fs::exists(address); ++i) usleep(10000);
  EXPECT_TRUE(fs::exists(address));
  // Leaves time for files that should not appear, since counting at once could miss them.
  usleep(50000);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir.path)) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);

  EXPECT_FALSE(opener.Open(""));
  LogRecorder log;
  EXPECT_FALSE(SpawnAddressOpener("no-such-opener-program").Open("https://example.test/"));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Options, ReadsTheGameOptionsAndExplainsBadOnes) {
  ScratchDir dir;
  ParsedOptions good = ParseGameOptions(
      {"--fullscreen", "--data-dir", "/tmp/saves", "--content", dir.path.string(), "--size", "800x450"});
  // ExitCode is optional. No value means that the game goes on, which is different from the 0 that
  // --help gives.
  ASSERT_FALSE(good.ExitCode) << good.Message;
  EXPECT_TRUE(good.Options.Fullscreen);
  EXPECT_EQ(good.Options.DataDir, fs::path("/tmp/saves"));
  EXPECT_EQ(good.Options.ContentDir, dir.path);
  EXPECT_EQ(good.Options.Size, (PixelSize{800, 450}));

  ParsedOptions plain = ParseGameOptions(std::vector<std::string>{});
  EXPECT_FALSE(plain.ExitCode);
  EXPECT_FALSE(plain.Options.Fullscreen);
  EXPECT_FALSE(plain.Options.Size);

  struct Bad {
    std::vector<std::string> arguments;
    const char* mentions;
  };
  // In order: a size without a height, a zero width, a width too large, a directory that does not
  // exist, an option without its value and an unknown option. Each message has to name what was
  // wrong.
  const Bad bad[] = {
      {{"--size", "800"}, "WIDTHxHEIGHT"},
      {{"--size", "0x600"}, "WIDTHxHEIGHT"},
      {{"--size", "99999x600"}, "WIDTHxHEIGHT"},
      {{"--content", (dir.path / "missing").string()}, "missing"},
      {{"--data-dir"}, "data-dir"},
      {{"--speed"}, "--speed"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.mentions);
    ParsedOptions parsed = ParseGameOptions(b.arguments);
    EXPECT_EQ(parsed.ExitCode, 2);
    EXPECT_NE(parsed.Message.find(b.mentions), std::string::npos) << parsed.Message;
  }
  ParsedOptions help = ParseGameOptions({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_NE(help.Message.find("--fullscreen"), std::string::npos);
}

TEST(Platform, TheEndOfAFrameRunsCompletionsThenCommitsTheirWrites) {
  ScratchDir dir;
  DevicePlatform platform = InstallDevicePlatform({.DataDir = dir.path / "data"}, "talvorek");
  ASSERT_EQ(platform.DataDir, dir.path / "data");
  // The write is only posted here and runs inside EndPlatformFrame. If the frame committed before
  // running the queue, the write would still be pending at the check below.
  MainThreadQueue::Shared().Post([] { Preferences::Shared().SetString("GameNetworkName", "Стрелок"); });
  EndPlatformFrame(1.0 / 60);
  EXPECT_FALSE(Preferences::Shared().HasPendingWrites());
  // A second object opens the database file by itself, so the value must have reached the disk and
  // not just the memory of the shared one.
  EXPECT_EQ(SqlitePreferences(dir.path / "data" / "preferences.db").GetString("GameNetworkName"), "Стрелок");
  EXPECT_TRUE(fs::exists(dir.path / "data" / "scores.db"));
  EXPECT_TRUE(GamesService::Shared().IsAuthenticated());
  EXPECT_EQ(GamesService::Shared().PlayerName(), UserLoginName());
  // The installed services outlast this test, while its directory is removed at the end. Replacing
  // them keeps later tests from using databases whose files are gone.
  Preferences::Install(std::make_unique<MemoryPreferences>());
  HttpClient::Install(std::make_unique<FakeHttpClient>());
}

}  // namespace
}  // namespace ostov
