#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace ostov {

void ForEachRow(int count, const std::function<void(int)>& row) {
  if (count <= 0) return;
  // Rows are handed out a few at a time, so that a slow stretch does not hold one thread
  // while the others wait.
  constexpr int kBatch = 4;
  constexpr unsigned kMostThreads = 8;
  const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
  const unsigned threads = std::min({cores, kMostThreads, unsigned((count + kBatch - 1) / kBatch)});
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    for (int first = next.fetch_add(kBatch); first < count; first = next.fetch_add(kBatch)) {
      for (int i = first; i < std::min(first + kBatch, count); ++i) {
        try {
          row(i);
        } catch (...) {
          const std::lock_guard lock(failureLock);
          if (!failure) failure = std::current_exception();
        }
      }
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace ostov
