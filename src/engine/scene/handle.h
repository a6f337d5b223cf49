#pragma once
// Handles to objects and components. A handle reads as empty once its target is
// destroyed; identities are never reused, so a stale handle can never reach a newcomer.

#include <memory>
#include <type_traits>

namespace ostov {

// Shared between a target and every handle to it.
struct Lifetime {
  bool Alive = true;
  int Id = 0;  // the target's instance id, unique for the whole run
};

// Base of everything a handle can point at.
class Trackable {
 public:
  Trackable();
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable();

  // Unique for the whole run and never reused; the game keys maps by it.
  int InstanceId() const { return _life->Id; }
  const std::shared_ptr<const Lifetime>& Life() const { return _shared; }
  // How many objects, components and scenes this run has made: a change says something is new.
  static int MadeSoFar();

 private:
  std::shared_ptr<Lifetime> _life;
  std::shared_ptr<const Lifetime> _shared;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _ptr(target) {
    if (target == nullptr) return;
    if constexpr (std::is_base_of_v<Trackable, T>) {
      _life = static_cast<const Trackable*>(target)->Life();
    } else {
      // An interface: the target is still an object or component underneath.
      const auto* trackable = dynamic_cast<const Trackable*>(target);
      if (trackable != nullptr)
        _life = trackable->Life();
      else
        _ptr = nullptr;
    }
  }
  Handle(T& target) : Handle(&target) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : _life(other.LifeToken()), _ptr(other.Raw()) {}

  T* Get() const { return _life != nullptr && _life->Alive ? _ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // The target's instance id, kept after it is gone; 0 for a handle that never had one.
  int Id() const { return _life != nullptr ? _life->Id : 0; }
  void Reset() { *this = Handle(); }

  // A handle of another type to the same target, empty when the target is not a U.
  template <typename U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

  // Handles are equal when they point at the same target (dead or alive).
  template <typename U>
  bool operator==(const Handle<U>& other) const {
    return _life == other.LifeToken();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  const std::shared_ptr<const Lifetime>& LifeToken() const { return _life; }
  T* Raw() const { return _ptr; }

 private:
  std::shared_ptr<const Lifetime> _life;
  T* _ptr = nullptr;
};

}  // namespace ostov
