#pragma once
// The running state of one animator layer: the state it plays, the state it fades to, and the
// stepping that moves time on, takes transitions at their exact moments and collects the events
// passed on the way.

#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"

namespace ostov {

struct StatePlayback {
  int State = -1;
  double Time = 0;    // normalised and unwrapped: 2.5 is half way through the third pass
  bool Fresh = true;  // no step since it was entered, so an event at its start time still fires
};

class LayerPlayer {
 public:
  // Enters the layer's default state.
  void Reset(const AnimatorLayer& layer);
  // Moves the layer on by dt seconds (already scaled by the animator's speed). Triggers that a
  // transition used are cleared in `parameters`. Events passed are appended in order.
  void Step(const AnimatorLayer& layer, const std::vector<AnimatorParameter>& definitions,
            std::vector<float>& parameters, double dt, std::vector<const ClipEvent*>& events);
  // Adds the layer's pose at the current moment.
  void Sample(const AnimatorLayer& layer, const std::vector<float>& parameters, PoseBinding& binding,
              PoseBuffer& buffer) const;

  // Jumps to a state at a normalised time, ending any transition.
  void Play(int state, double normalizedTime);
  // Fades to a state over `duration` seconds.
  void CrossFade(int state, float duration, double normalizedTime);

  const StatePlayback& Current() const { return _current; }
  const StatePlayback& Next() const { return _next; }
  bool InTransition() const { return _fading; }
  // 0..1 through the running transition.
  float FadeProgress() const;

  // Length of one pass of the state at the current parameters, s (1 for a state without clips).
  static double Length(const AnimatorState& state, const std::vector<float>& parameters);

 private:
  struct Choice {
    const AnimatorTransition* Transition = nullptr;
    double Wait = 0;  // s until its exit moment
  };
  static bool ConditionsHold(const AnimatorTransition& t, const std::vector<float>& parameters);
  static double Rate(const AnimatorState& state, const std::vector<float>& parameters);
  // The transition to take now, if any.
  const AnimatorTransition* Ready(const AnimatorLayer& layer, const std::vector<float>& parameters) const;
  // The first exit-time transition that comes due within `limit` seconds.
  Choice NextExit(const AnimatorLayer& layer, const std::vector<float>& parameters, double limit) const;
  void Begin(const AnimatorTransition& t, const std::vector<AnimatorParameter>& definitions,
             std::vector<float>& parameters);
  void Advance(const AnimatorLayer& layer, const std::vector<float>& parameters, StatePlayback& play, double seconds,
               std::vector<const ClipEvent*>& events) const;

  StatePlayback _current;
  StatePlayback _next;
  bool _fading = false;
  double _fadeElapsed = 0;   // s
  double _fadeDuration = 0;  // s
};

// The weights of a blend's clips at the parameter's value (same order as the entries).
std::vector<float> BlendWeights(const AnimatorState& state, const std::vector<float>& parameters);

}  // namespace ostov
