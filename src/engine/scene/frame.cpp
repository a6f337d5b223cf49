// The world's frame loop.

#include <algorithm>

#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace ostov {

void World::SetTimeScale(float scale) { clock_.TimeScale = std::max(0.0F, scale); }

void World::SetFixedDeltaTime(float seconds) { clock_.FixedDeltaTime = std::max(0.0001F, seconds); }

void World::SetMaximumDeltaTime(float seconds) { clock_.MaximumDeltaTime = std::max(clock_.FixedDeltaTime, seconds); }

int World::AddHook(FramePhase phase, std::function<void(float)> hook) {
  hooks_.push_back(Hook{nextHook_, phase, std::move(hook)});
  return nextHook_++;
}

void World::RemoveHook(int id) {
  // Cleared, not erased: the hook list may be running.
  for (Hook& h : hooks_)
    if (h.Id == id) h.Callback = nullptr;
}

void World::AtEndOfFrame(std::function<void()> action) { endOfFrame_.push_back(std::move(action)); }

void World::RunHooks(FramePhase phase, float dt) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].Phase != phase || !hooks_[i].Callback) continue;
    auto callback = hooks_[i].Callback;  // a copy: the hook may remove itself
    Guarded(nullptr, "a frame hook", [&] { callback(dt); });
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.Callback; });
}

void World::RunStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Handle<Component>> pending;
    pending.swap(pendingStart_);
    for (const auto& h : pending) {
      Component* c = h.Get();
      if (c == nullptr || c->started_ || !c->enableNotified_) continue;
      c->started_ = true;
      Invoke(*c, &Component::Start, "Start");
    }
  }
}

void World::RunPhase(void (Component::*hook)(), const char* name) {
  RunStarts();
  // Components added during the phase wait for the next one; they start before it.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c == nullptr || !c->started_ || !c->enableNotified_ || c->destroying_) continue;
    Invoke(*c, hook, name);
  }
}

void World::Step(float deltaTime) {
  const float real = std::max(0.0F, deltaTime);
  clock_.UnscaledDeltaTime = real;
  clock_.UnscaledTime += real;
  clock_.DeltaTime = std::min(real, clock_.MaximumDeltaTime) * clock_.TimeScale;
  clock_.Time += clock_.DeltaTime;
  ++clock_.FrameCount;

  RunHooks(FramePhase::FrameStart, clock_.DeltaTime);
  RunStarts();

  accumulator_ += clock_.DeltaTime;
  const float frameDelta = clock_.DeltaTime;
  // A little slack so that 0.02 s frames step exactly once despite rounding.
  const double slack = 1e-7;
  while (accumulator_ + slack >= clock_.FixedDeltaTime) {
    accumulator_ -= clock_.FixedDeltaTime;
    clock_.InFixedStep = true;
    clock_.DeltaTime = clock_.FixedDeltaTime;
    clock_.FixedTime += clock_.FixedDeltaTime;
    RunPhase(&Component::FixedUpdate, "FixedUpdate");
    RunHooks(FramePhase::PhysicsStep, clock_.FixedDeltaTime);
    ++clock_.PhysicsStepCount;
    routines_->Resume(RoutineWait::PhysicsStep);
    clock_.InFixedStep = false;
    clock_.DeltaTime = frameDelta;
  }
  accumulator_ = std::max(0.0, accumulator_);

  RunPhase(&Component::Update, "Update");
  routines_->Resume(RoutineWait::Frame);
  RunPhase(&Component::LateUpdate, "LateUpdate");
  RunHooks(FramePhase::BeforeRender, clock_.DeltaTime);
  RunHooks(FramePhase::Render, clock_.DeltaTime);
  RunHooks(FramePhase::AfterRender, clock_.DeltaTime);

  routines_->Resume(RoutineWait::EndOfFrame);
  std::vector<std::function<void()>> endOfFrame;
  endOfFrame.swap(endOfFrame_);
  for (auto& action : endOfFrame) Guarded(nullptr, "an end-of-frame action", action);
  FlushDestruction();
  Compact();
  RunHooks(FramePhase::FrameEnd, clock_.DeltaTime);
}

}  // namespace ostov
