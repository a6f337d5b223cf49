/*
 * Answers the two store requests where no real store is at hand, and starts an outside program to
 * open an address. Review callbacks are posted to the main-thread queue, so they run after the
 * request has returned, while Open() reports its result directly.
 */
#include "engine/platform/store_page.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/main_thread_queue.h"
#include "engine/platform/shared_service.h"

extern char** environ;

namespace ostov {

namespace {
constexpr const char* kNoReview = "The store's rating dialog is not available on this device";
}  // namespace

ReviewService& ReviewService::Shared() { return *SharedService<ReviewService, UnavailableReviewService>(); }

void ReviewService::Install(std::unique_ptr<ReviewService> service) {
  InstallService<ReviewService, UnavailableReviewService>(std::move(service));
}

void UnavailableReviewService::RequestReviewInfo(std::function<void(const ReviewInfo&)> done) {
  MainThreadQueue::Shared().Post([done = std::move(done)] {
    // The text is not empty, which tells the caller not to go on to LaunchReview().
    if (done) done(ReviewInfo{kNoReview});
  });
}

void UnavailableReviewService::LaunchReview(const ReviewInfo&, std::function<void(const std::string&)> done) {
  MainThreadQueue::Shared().Post([done = std::move(done)] {
    if (done) done(kNoReview);
  });
}

AddressOpener& AddressOpener::Shared() { return *SharedService<AddressOpener, FakeAddressOpener>(); }

void AddressOpener::Install(std::unique_ptr<AddressOpener> opener) {
  InstallService<AddressOpener, FakeAddressOpener>(std::move(opener));
}

bool SpawnAddressOpener::Open(const std::string& address) {
  if (address.empty()) return false;
  std::string program = _program;
  // argv takes pointers to writable characters, so both strings are copied.
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Looks the program up in PATH and returns the error number itself instead of setting errno.
  int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warning("Cannot open {}: {} could not be started ({})", address, _program, std::strerror(error));
    return false;
  }
  // The opener may stay as long as it likes; someone must still collect it when it ends.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  // True means that the program started, not that it managed to show the address.
  return true;
}

bool FakeAddressOpener::Open(const std::string& address) {
  if (address.empty()) return false;
  Opened.push_back(address);
  return true;
}

}  // namespace ostov
