// The world's frame loop.

#include <algorithm>

#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace ostov {

void World::SetTimeScale(float scale) { _clock.TimeScale = std::max(0.0F, scale); }

// Slow motion steps physics in a few hundredths of a millisecond of game time, so the floor is far
// below that; it only keeps a zero or negative step from stalling the frame.
void World::SetFixedDeltaTime(float seconds) { _clock.FixedDeltaTime = std::max(kMinFixedDeltaTime, seconds); }

void World::SetMaximumDeltaTime(float seconds) { _clock.MaximumDeltaTime = std::max(_clock.FixedDeltaTime, seconds); }

int World::AddHook(FramePhase phase, std::function<void(float)> hook) {
  _hooks.push_back(Hook{_nextHook, phase, std::move(hook)});
  return _nextHook++;
}

void World::RemoveHook(int id) {
  // Cleared, not erased: the hook list may be running.
  for (Hook& h : _hooks)
    if (h.Id == id) h.Callback = nullptr;
}

void World::AtEndOfFrame(std::function<void()> action) { _endOfFrame.push_back(std::move(action)); }

void World::RunHooks(FramePhase phase, float dt) {
  for (size_t i = 0; i < _hooks.size(); ++i) {
    if (_hooks[i].Phase != phase || !_hooks[i].Callback) continue;
    auto callback = _hooks[i].Callback;  // a copy: the hook may remove itself
    Guarded(nullptr, "a frame hook", [&] { callback(dt); });
  }
  std::erase_if(_hooks, [](const Hook& h) { return !h.Callback; });
}

void World::RunStarts() {
  while (!_pendingStart.empty()) {
    std::vector<Handle<Component>> pending;
    pending.swap(_pendingStart);
    for (const auto& h : pending) {
      Component* c = h.Get();
      if (c == nullptr || c->_started || !c->_enableNotified) continue;
      c->_started = true;
      Invoke(*c, &Component::Start, "Start");
    }
  }
}

void World::RunPhase(void (Component::*hook)(), const char* name) {
  RunStarts();
  // Components added during the phase wait for the next one; they start before it.
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = _components[i];
    if (c == nullptr || !c->_started || !c->_enableNotified || c->_destroying) continue;
    Invoke(*c, hook, name);
  }
}

void World::Step(float deltaTime) {
  const float real = std::max(0.0F, deltaTime);
  _clock.UnscaledDeltaTime = real;
  _clock.UnscaledTime += real;
  _clock.DeltaTime = std::min(real, _clock.MaximumDeltaTime) * _clock.TimeScale;
  _clock.Time += _clock.DeltaTime;
  ++_clock.FrameCount;

  RunHooks(FramePhase::FrameStart, _clock.DeltaTime);
  RunStarts();

  _accumulator += _clock.DeltaTime;
  const float frameDelta = _clock.DeltaTime;
  // A little slack so that 0.02 s frames step exactly once despite rounding.
  const double slack = 1e-7;
  while (_accumulator + slack >= _clock.FixedDeltaTime) {
    _accumulator -= _clock.FixedDeltaTime;
    _clock.InFixedStep = true;
    _clock.DeltaTime = _clock.FixedDeltaTime;
    _clock.FixedTime += _clock.FixedDeltaTime;
    RunPhase(&Component::FixedUpdate, "FixedUpdate");
    RunHooks(FramePhase::PhysicsStep, _clock.FixedDeltaTime);
    ++_clock.PhysicsStepCount;
    _routines->Resume(RoutineWait::PhysicsStep);
    _clock.InFixedStep = false;
    _clock.DeltaTime = frameDelta;
  }
  _accumulator = std::max(0.0, _accumulator);

  RunPhase(&Component::Update, "Update");
  _routines->Resume(RoutineWait::Frame);
  RunPhase(&Component::LateUpdate, "LateUpdate");
  RunHooks(FramePhase::BeforeRender, _clock.DeltaTime);
  RunHooks(FramePhase::Render, _clock.DeltaTime);
  RunHooks(FramePhase::AfterRender, _clock.DeltaTime);

  _routines->Resume(RoutineWait::EndOfFrame);
  std::vector<std::function<void()>> endOfFrame;
  endOfFrame.swap(_endOfFrame);
  for (auto& action : endOfFrame) Guarded(nullptr, "an end-of-frame action", action);
  FlushDestruction();
  Compact();
  RunHooks(FramePhase::FrameEnd, _clock.DeltaTime);
}

}  // namespace ostov
