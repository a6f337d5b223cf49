/*
 * Runs coroutines on behalf of components. Start moves a coroutine frame into a shared
 * RoutineState, lists it and steps it at once; later, Resume walks the list at a given point of
 * the frame and steps the states that Due accepts. An awaiter records in the state what it waits
 * for, and Due reads that back. When the body ends or is stopped, Finish destroys the frame,
 * reports a stored error and may step the waiting routine. Finished states stay listed until the
 * outermost Resume erases them.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace ostov {

void Routine::promise_type::unhandled_exception() {
  // Keeping the exception here stops it from leaving resume() in Step; Finish reports it once the
  // frame is gone.
  if (State != nullptr) State->Error = std::current_exception();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // A self-move would otherwise destroy the frame and then keep the handle to it.
  if (this != &other) {
    if (_frame) _frame.destroy();
    _frame = std::exchange(other._frame, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  RoutineState& self = *parent.promise().State;
  Component* owner = self.OwnerComponent.Get();
  if (owner == nullptr) return false;
  // Start takes the frame and runs the child's first step before it returns, so the child may
  // already have ended here.
  RoutineHandle child = self.Owner->Routines().Start(*owner, std::move(*this));
  // Returning false lets the parent go on without suspending. This covers a child that ended in
  // its first step and one that Start refused. Waiter is set only after this check, so Finish
  // cannot step the parent while it is still inside this call.
  if (child.Done()) return false;
  self.Wait = RoutineWait::Routine;
  self.Child = child.State();
  child.State()->Waiter = self.weak_from_this();
  return true;
}

bool RoutineHandle::Done() const { return _state == nullptr || _state->Finished; }

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> parent) const {
  RoutineState& self = *parent.promise().State;
  self.Wait = RoutineWait::Routine;
  self.Child = _state;
  // There is one Waiter slot and the first live waiter keeps it. A second routine awaiting the
  // same handle is resumed by Due in a later Frame pass, once it sees Child finished.
  if (_state->Waiter.expired()) _state->Waiter = self.weak_from_this();
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
  RoutineState& state = *routine.promise().State;
  const FrameClock& clock = state.Owner->Clock();
  state.Wait = Kind;
  // The stamp makes the wait last past the current count: a routine that suspends in frame 7 is
  // due from frame 8, even with Seconds(0).
  state.Stamp = Kind == RoutineWait::PhysicsStep ? clock.PhysicsStepCount : clock.FrameCount;
  // With Time at 10.0, Seconds(2) gives 12.0. Kinds without a time limit store a value here too,
  // but Due does not read it for them.
  state.Until = Kind == RoutineWait::RealSeconds ? clock.UnscaledTime + Seconds : clock.Time + Seconds;
  state.Ready = Ready;
}

RoutineState::~RoutineState() {
  if (Frame) Frame.destroy();
}

RoutineRunner::~RoutineRunner() {
  for (const auto& state : _list) {
    // Set before the frame is destroyed, so a Stop called from a local's destructor returns early
    // and surviving handles report Done.
    state->Finished = true;
    if (state->Frame) state->Frame.destroy();
    // Handles may keep the state alive after the runner; the null stops ~RoutineState from
    // destroying the frame again.
    state->Frame = nullptr;
  }
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!routine._frame) return {};
  if (!owner.GetObject().ActiveInHierarchy() || owner.GetObject().Destroying()) {
    Log::Warning("{}: a routine cannot start on an inactive object", owner.GetObject().Path());
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->Frame = std::exchange(routine._frame, nullptr);
  // The raw pointer stays valid because the state owns the frame and destroys it no later than
  // itself.
  state->Frame.promise().State = state.get();
  state->Owner = _world;
  state->OwnerComponent = Handle<Component>(&owner);
  // Matched by the decrement in Finish; StopAll relies on this count to return early.
  ++owner._routines;
  _list.push_back(state);
  Step(*state);
  return RoutineHandle(state);
}

void RoutineRunner::Step(RoutineState& state) {
  // The body may drop other references to its state, so this one keeps it alive through Finish.
  const auto keep = state.shared_from_this();
  state.Wait = RoutineWait::None;
  state.Child.reset();
  state.Running = true;
  state.Frame.resume();
  state.Running = false;
  // final_suspend always suspends, so a completed frame still exists and Finish must destroy it.
  // After a stop the waiter is not stepped here; the next Frame pass picks it up.
  if (state.Stopped || state.Frame.done()) Finish(state, !state.Stopped);
}

void RoutineRunner::Finish(RoutineState& state, bool resumeWaiter) {
  if (state.Finished) return;
  // Set first because destroying the frame runs destructors of its locals, which may call Stop on
  // this same state.
  state.Finished = true;
  if (state.Frame) {
    state.Frame.destroy();
    state.Frame = nullptr;
  }
  Component* owner = state.OwnerComponent.Get();
  if (owner != nullptr) --owner->_routines;
  if (state.Error) {
    const auto error = std::exchange(state.Error, nullptr);
    World::Guarded(owner != nullptr ? &owner->GetObject() : nullptr,
                   owner != nullptr ? owner->TypeName() + " routine" : "a routine",
                   [&] { std::rethrow_exception(error); });
  }
  if (!resumeWaiter) return;
  auto waiter = state.Waiter.lock();
  // The waiter may have been stopped or moved on to another wait, so it is stepped only if it
  // still waits for exactly this state. A child that ended with an exception resumes it as well.
  if (waiter && !waiter->Finished && !waiter->Running && waiter->Wait == RoutineWait::Routine &&
      waiter->Child.get() == &state)
    Step(*waiter);
}

void RoutineRunner::Stop(RoutineState& state) {
  if (state.Finished) return;
  state.Stopped = true;
  // A running routine ends when it next suspends; its frame is on the stack now.
  if (!state.Running) Finish(state, false);
}

void RoutineRunner::StopAll(const Component& owner) {
  if (owner._routines == 0) return;
  const int id = owner.InstanceId();
  // Indexes and a copied pointer, because destroying a frame can run code that adds routines and
  // reallocates the list.
  for (size_t i = 0; i < _list.size(); ++i) {
    const auto state = _list[i];
    if (state->OwnerComponent.Id() == id) Stop(*state);
  }
}

bool RoutineRunner::Due(RoutineState& state, RoutineWait point) {
  const FrameClock& clock = _world->Clock();
  const bool nextFrame = point == RoutineWait::Frame && clock.FrameCount > state.Stamp;
  switch (state.Wait) {
    case RoutineWait::None:
    // A suspension that set no wait kind is handled like NextFrame.
    case RoutineWait::Frame:
      return nextFrame;
    case RoutineWait::PhysicsStep:
      return point == RoutineWait::PhysicsStep && clock.PhysicsStepCount > state.Stamp;
    case RoutineWait::EndOfFrame:
      return point == RoutineWait::EndOfFrame;
    case RoutineWait::Seconds:
      return nextFrame && clock.Time >= state.Until;
    case RoutineWait::RealSeconds:
      return nextFrame && clock.UnscaledTime >= state.Until;
    case RoutineWait::Routine:
      return point == RoutineWait::Frame && (state.Child == nullptr || state.Child->Finished);
    case RoutineWait::Until: {
      if (!nextFrame) return false;
      bool ready = false;
      Component* owner = state.OwnerComponent.Get();
      // A condition that throws ends the routine; ready is then still false, so it is not stepped.
      if (!World::Guarded(owner != nullptr ? &owner->GetObject() : nullptr, "a routine's condition",
                          [&] { ready = state.Ready(); }))
        Stop(state);
      return ready;
    }
  }
  return false;
}

void RoutineRunner::Resume(RoutineWait point) {
  ++_depth;
  const size_t count = _list.size();  // routines started during the pass wait for the next one
  for (size_t i = 0; i < count; ++i) {
    const auto state = _list[i];
    // Finished is tested again after Due, since evaluating a condition can stop the routine.
    if (!state->Finished && !state->Running && Due(*state, point) && !state->Finished) Step(*state);
  }
  // A nested pass must not erase, as that would shift the indexes the outer pass is using.
  if (--_depth == 0) std::erase_if(_list, [](const auto& s) { return s->Finished; });
}

}  // namespace ostov
