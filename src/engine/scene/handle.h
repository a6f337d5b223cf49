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
  int InstanceId() const { return life_->Id; }
  const std::shared_ptr<const Lifetime>& Life() const { return shared_; }

 private:
  std::shared_ptr<Lifetime> life_;
  std::shared_ptr<const Lifetime> shared_;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target) {
    if (target == nullptr) return;
    if constexpr (std::is_base_of_v<Trackable, T>) {
      life_ = static_cast<const Trackable*>(target)->Life();
    } else {
      // An interface: the target is still an object or component underneath.
      const auto* trackable = dynamic_cast<const Trackable*>(target);
      if (trackable != nullptr)
        life_ = trackable->Life();
      else
        ptr_ = nullptr;
    }
  }
  Handle(T& target) : Handle(&target) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : life_(other.LifeToken()), ptr_(other.Raw()) {}

  T* Get() const { return life_ != nullptr && life_->Alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // The target's instance id, kept after it is gone; 0 for a handle that never had one.
  int Id() const { return life_ != nullptr ? life_->Id : 0; }
  void Reset() { *this = Handle(); }

  // A handle of another type to the same target, empty when the target is not a U.
  template <typename U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

  // Handles are equal when they point at the same target (dead or alive).
  template <typename U>
  bool operator==(const Handle<U>& other) const {
    return life_ == other.LifeToken();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  const std::shared_ptr<const Lifetime>& LifeToken() const { return life_; }
  T* Raw() const { return ptr_; }

 private:
  std::shared_ptr<const Lifetime> life_;
  T* ptr_ = nullptr;
};

}  // namespace ostov
