#pragma once
// The world's frame time, driven by the time given to World::Step.

#include <cstdint>

namespace ostov {

struct FrameClock {
  float TimeScale = 1;                   // 0.. ; 0 stops scaled time and physics steps
  float DeltaTime = 0;                   // s, scaled; inside a physics step it is the fixed step
  float UnscaledDeltaTime = 0;           // s, as given to Step
  double Time = 0;                       // s of scaled time since the world began
  double UnscaledTime = 0;               // s of unscaled time since the world began
  float FixedDeltaTime = 0.02F;          // s of scaled time per physics step
  double FixedTime = 0;                  // s of scaled time the physics steps have covered
  float MaximumDeltaTime = 1.0F / 3.0F;  // s; a longer frame counts as this long for scaled time
  int64_t FrameCount = 0;                // frames stepped so far
  int64_t PhysicsStepCount = 0;          // physics steps run so far
  bool InFixedStep = false;
};

}  // namespace ostov
