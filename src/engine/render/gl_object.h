/*
 * Ties a GL name to the function that frees it, so the name is released on destruction, on Reset
 * or when another object is moved in. Name 0 means nothing is owned.
 */
#pragma once
// Owns one GL object name and deletes it with the right call. Moves, never copies.

#include <cstdint>
#include <utility>

namespace ostov {

class GlObject {
 public:
  using Deleter = void (*)(std::uint32_t);

  GlObject() = default;
  GlObject(std::uint32_t name, Deleter deleter) : _name(name), _deleter(deleter) {}
  GlObject(GlObject&& other) noexcept
      : _name(std::exchange(other._name, 0)), _deleter(std::exchange(other._deleter, nullptr)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    // Without this check, moving an object onto itself would delete its own name.
    if (this != &other) {
      Reset();
      _name = std::exchange(other._name, 0);
      _deleter = std::exchange(other._deleter, nullptr);
    }
    return *this;
  }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Reset(); }

  std::uint32_t Name() const { return _name; }
  explicit operator bool() const { return _name != 0; }

  void Reset() {
    // Clearing the name afterwards makes a second Reset do nothing.
    if (_name != 0 && _deleter != nullptr) _deleter(_name);
    _name = 0;
  }

 private:
  std::uint32_t _name = 0;
  Deleter _deleter = nullptr;
};

}  // namespace ostov
