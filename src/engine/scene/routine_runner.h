#pragma once
// The world's list of running routines and the rules for when each is due. Used by the world
// and the component; game code starts routines through Component::StartRoutine.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace ostov {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<Routine::promise_type> Frame;
  World* Owner = nullptr;
  Handle<Component> OwnerComponent;
  RoutineWait Wait = RoutineWait::None;
  int64_t Stamp = 0;  // the frame (or physics step) in which it last suspended
  double Until = 0;   // s, for the two timed waits
  std::function<bool()> Ready;
  std::shared_ptr<RoutineState> Child;  // the routine it waits for
  std::weak_ptr<RoutineState> Waiter;   // the routine waiting for it, resumed the moment it ends
  std::exception_ptr Error;
  bool Running = false;
  bool Stopped = false;
  bool Finished = false;

  ~RoutineState();
};

class RoutineRunner {
 public:
  explicit RoutineRunner(World& world) : _world(&world) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  // Ends a routine without running any more of it.
  void Stop(RoutineState& state);
  void StopAll(const Component& owner);
  // Steps every routine due at this point of the frame.
  void Resume(RoutineWait point);
  int Count() const { return static_cast<int>(_list.size()); }

 private:
  void Step(RoutineState& state);
  void Finish(RoutineState& state, bool resumeWaiter);
  bool Due(RoutineState& state, RoutineWait point);

  World* _world;
  std::vector<std::shared_ptr<RoutineState>> _list;
  int _depth = 0;
};

}  // namespace ostov
