#pragma once
// A GL ES 3.0 context with no window, for tests and developer tools. It has no screen of
// its own: draw into a RenderTarget and read the pixels back.

#include <memory>
#include <string>

namespace ostov {

class HeadlessContext {
 public:
  // Made current on this thread. Null, with the reason in `error` (or the log), when the
  // machine has no usable EGL.
  static std::unique_ptr<HeadlessContext> Create(std::string* error = nullptr);

  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  void MakeCurrent() const;

 private:
  struct Key {};

 public:
  explicit HeadlessContext(Key) {}

 private:
  void* _display = nullptr;
  void* _context = nullptr;
  void* _surface = nullptr;
};

}  // namespace ostov
