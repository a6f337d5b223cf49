#pragma once
// Routines: C++20 coroutines started on a component, stepped by the world's frame loop.
//
//   ostov::Routine Door::Swing() {
//     co_await ostov::NextFrame();
//     co_await ostov::Seconds(2);          // scaled time
//     co_await ostov::RealSeconds(1);      // unscaled time
//     co_await ostov::EndOfFrame();
//     co_await Creak();                    // another routine, to its end
//     auto count = [] { return Count(); };
//     int n = co_await ostov::RunTask(count);  // on another thread
//   }
//
// Name a lambda before the co_await that takes it: GCC 12 destroys a lambda (or an awaiter built
// with braces) written inside a co_await expression twice, which frees what it held. A test keeps
// such expressions out.
//   StartRoutine(Swing());
//
// A routine runs its first step at once. It dies with its owner (destroyed, or its object made
// inactive): its frame is destroyed and nothing after the pending co_await runs, so the `this` it
// captured is never used dangling. An exception leaving it is logged with the owner's path.

#include <coroutine>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/scene/handle.h"

namespace ostov {

class Component;
class World;

enum class RoutineWait { None, Frame, PhysicsStep, EndOfFrame, Seconds, RealSeconds, Until, Routine };

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* State = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaited inside another routine: runs this one on the same owner and waits for its end.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

 private:
  friend class RoutineRunner;
  explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
  std::coroutine_handle<promise_type> _frame;
};

// What a started routine leaves to its starter: it can stop it, ask whether it ended, or await it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
  // Ended, stopped, or never started.
  bool Done() const;
  explicit operator bool() const { return _state != nullptr; }
  const std::shared_ptr<RoutineState>& State() const { return _state; }

  bool await_ready() const noexcept { return Done(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> parent) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> _state;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait Kind;
  double Seconds = 0;
  std::function<bool()> Ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Until the next frame's update has run.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait::Frame}; }
// Until after the next physics step.
inline detail::WaitAwaiter NextPhysicsStep() { return {RoutineWait::PhysicsStep}; }
// Until the end of this frame, after rendering.
inline detail::WaitAwaiter EndOfFrame() { return {RoutineWait::EndOfFrame}; }
// Seconds of scaled time (at least one frame).
inline detail::WaitAwaiter Seconds(double seconds) { return {RoutineWait::Seconds, seconds}; }
// Seconds of unscaled time (at least one frame).
inline detail::WaitAwaiter RealSeconds(double seconds) { return {RoutineWait::RealSeconds, seconds}; }
// Until the condition holds, checked once a frame after the update.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {RoutineWait::Until, 0, std::move(condition)};
}

// Waits for a result computed elsewhere, checked once a frame; gives the result (or throws its
// exception) in the routine, on the main thread.
template <typename T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_future<T> future) : _future(std::move(future)) {}
  bool await_ready() const { return Ready(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
    auto future = _future;
    detail::WaitAwaiter{RoutineWait::Until, 0,
                        [future] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }}
        .await_suspend(routine);
  }
  T await_resume() const { return _future.get(); }

 private:
  bool Ready() const { return _future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  std::shared_future<T> _future;
};

template <typename T>
TaskAwaiter<T> Await(std::shared_future<T> future) {
  return TaskAwaiter<T>(std::move(future));
}
// Runs `work` on a thread of its own; it must not touch the scene. A routine that dies while the
// work runs does not wait for it: the thread finishes on its own and its result is dropped.
template <typename F>
auto RunTask(F work) {
  using T = std::invoke_result_t<F>;
  std::promise<T> promise;
  auto future = promise.get_future().share();
  std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_void_v<T>) {
        work();
        promise.set_value();
      } else {
        promise.set_value(work());
      }
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
  }).detach();
  return TaskAwaiter<T>(std::move(future));
}

}  // namespace ostov
