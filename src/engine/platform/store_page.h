#pragma once
// The store's rating flow, and opening a web address (the game's store page) outside the game.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostov {

struct ReviewInfo {
  std::string Error;  // empty when the rating dialog may be launched
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  // Both complete through the main-thread queue.
  virtual void RequestReviewInfo(std::function<void(const ReviewInfo&)> done) = 0;
  // `done` hears the error text, empty when the dialog ran.
  virtual void LaunchReview(const ReviewInfo& info, std::function<void(const std::string&)> done) = 0;

  static ReviewService& Shared();
  static void Install(std::unique_ptr<ReviewService> service);
};

// This device has no store with a rating dialog: every request says so.
class UnavailableReviewService : public ReviewService {
 public:
  void RequestReviewInfo(std::function<void(const ReviewInfo&)> done) override;
  void LaunchReview(const ReviewInfo& info, std::function<void(const std::string&)> done) override;
};

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  // Opens `address` in the system's program for it. An empty address opens nothing and
  // gives false, as does an opener that could not be started.
  virtual bool Open(const std::string& address) = 0;

  static AddressOpener& Shared();
  static void Install(std::unique_ptr<AddressOpener> opener);
};

// Starts `program` with the address as its one argument, with no shell in between, and
// does not wait for it.
class SpawnAddressOpener : public AddressOpener {
 public:
  explicit SpawnAddressOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
  bool Open(const std::string& address) override;

 private:
  std::string _program;
};

// Records the addresses instead of opening them: the default, so that no test opens a browser.
class FakeAddressOpener : public AddressOpener {
 public:
  bool Open(const std::string& address) override;
  std::vector<std::string> Opened;
};

}  // namespace ostov
