#pragma once
// The description an animator plays: named parameters, and layers of states joined by
// transitions. It is content, shared by every animator that plays it; the running state lives in
// the animator.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace ostov {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string Name;
  ParameterType Type = ParameterType::Bool;
  float Default = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
  int Parameter = -1;  // index into the controller's parameters
  ConditionMode Mode = ConditionMode::If;
  float Threshold = 0;
};

struct AnimatorTransition {
  int To = -1;  // state index in the same layer
  std::vector<TransitionCondition> Conditions;
  bool HasExitTime = false;
  // Normalised time of the source state (1 = the end of its first pass) at which the transition
  // may start. Below 1 on a looping state it comes round on every pass.
  float ExitTime = 1;
  float Duration = 0.1F;  // s of cross-fade, 0..
  float Offset = 0;       // normalised time the destination starts at, 0..1
  // An any-state transition may restart the state it leads to only when this is set.
  bool CanTransitionToSelf = false;
};

// One clip of a blend, placed at a value of the blend parameter.
struct BlendEntry {
  float Threshold = 0;
  ClipRef Clip;
};

struct AnimatorState {
  std::string Name;
  ClipRef Clip;                   // a single clip, or
  int BlendParameter = -1;        // a float parameter that blends between
  std::vector<BlendEntry> Blend;  // these clips, in threshold order
  float Speed = 1;                // playback speed factor, 0..
  int SpeedParameter = -1;        // a float parameter that multiplies the speed, or -1
  std::vector<AnimatorTransition> Transitions;

  // The clips this state plays.
  std::vector<const AnimationClip*> Clips() const;
  bool Looping() const;
};

struct AnimatorLayer {
  std::string Name;
  float Weight = 1;  // 0..1; the first layer is always at full weight
  // Paths of the objects (and all below them) this layer may move; empty: all.
  std::vector<std::string> Mask;
  std::vector<AnimatorState> States;
  int DefaultState = 0;
  std::vector<AnimatorTransition> AnyState;

  int FindState(std::string_view name) const;
};

class AnimatorController {
 public:
  std::string Name;
  std::vector<AnimatorParameter> Parameters;
  std::vector<AnimatorLayer> Layers;

  int FindParameter(std::string_view name) const;
};

using ControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace ostov
