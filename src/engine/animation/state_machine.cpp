/*
 * Moves one animator layer through its states and mixes its pose. Step cuts a frame into pieces
 * that end at an exit moment, at the end of a fade or at the end of the frame; Ready and NextExit
 * choose transitions, Begin starts them through CrossFade, and Advance moves the playing states
 * and gathers their events. Sample reads the same _current and _next without moving time. State
 * times count passes, turned to and from seconds by Rate and Length, while fades run in seconds. A
 * _current.State of -1 means nothing plays, and Step returns at once.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>

namespace ostov {

namespace {

constexpr int kMaxStepsPerFrame = 32;  // transitions taken in one frame, so a loop cannot hang it

// Picks the clip whose events a state fires. In a blend that is only the heaviest, so mixed clips
// don't each fire their own; on equal weights the earlier entry wins.
const AnimationClip* Dominant(const AnimatorState& state, const std::vector<float>& parameters) {
  if (state.Clip) return state.Clip.get();
  if (state.Blend.empty()) return nullptr;
  const std::vector<float> weights = BlendWeights(state, parameters);
  const auto best = std::max_element(weights.begin(), weights.end());
  return state.Blend[static_cast<size_t>(best - weights.begin())].Clip.get();
}

}  // namespace

// Thresholds must rise along the blend. At most two neighbours share the weight: with thresholds
// 0, 1 and 3 and a value of 1.5, f is 0.25 and the weights are 0, 0.75 and 0.25. A value beyond
// either end gives that end everything, and a blend without a parameter is weighed at 0.
std::vector<float> BlendWeights(const AnimatorState& state, const std::vector<float>& parameters) {
  const size_t n = state.Blend.size();
  std::vector<float> weights(n, 0.0F);
  if (n == 0) return weights;
  const float v = state.BlendParameter >= 0 ? parameters[static_cast<size_t>(state.BlendParameter)] : 0.0F;
  if (v <= state.Blend.front().Threshold) {
    weights.front() = 1;
    return weights;
  }
  if (v >= state.Blend.back().Threshold) {
    weights.back() = 1;
    return weights;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const float a = state.Blend[i].Threshold;
    const float b = state.Blend[i + 1].Threshold;
    if (v >= a && v <= b) {
      const float f = b > a ? (v - a) / (b - a) : 1.0F;
      weights[i] = 1 - f;
      weights[i + 1] = f;
      break;
    }
  }
  return weights;
}

// A blend's pass lasts the weighted mean of its clips: 1 s at weight 0.75 and 2 s at 0.25 give
// 1.25 s.
double LayerPlayer::Length(const AnimatorState& state, const std::vector<float>& parameters) {
  double length = 0;
  if (state.Clip) {
    length = state.Clip->Length;
  } else if (!state.Blend.empty()) {
    const std::vector<float> weights = BlendWeights(state, parameters);
    for (size_t i = 0; i < weights.size(); ++i)
      if (state.Blend[i].Clip) length += weights[i] * state.Blend[i].Clip->Length;
  }
  // Rate divides by this, so it must stay above zero.
  return length > 0 ? length : 1.0;
}

// Passes per second: speed 2 on a 0.5 s clip gives 4. A negative speed counts as 0, so time never
// runs backwards.
double LayerPlayer::Rate(const AnimatorState& state, const std::vector<float>& parameters) {
  double speed = state.Speed;
  if (state.SpeedParameter >= 0) speed *= parameters[static_cast<size_t>(state.SpeedParameter)];
  return std::max(0.0, speed) / Length(state, parameters);
}

void LayerPlayer::Reset(const AnimatorLayer& layer) {
  _fading = false;
  _next = StatePlayback{};
  _current = StatePlayback{layer.States.empty() ? -1 : std::clamp(layer.DefaultState, 0, int(layer.States.size()) - 1),
                           0, true};
}

// The state must be an index into the layer's States, since later calls use it unchecked, or -1
// for none.
void LayerPlayer::Play(int state, double normalizedTime) {
  _fading = false;
  _next = StatePlayback{};
  _current = StatePlayback{state, std::max(0.0, normalizedTime), true};
}

void LayerPlayer::CrossFade(int state, float duration, double normalizedTime) {
  if (duration <= 0 || _current.State < 0) {
    Play(state, normalizedTime);
    return;
  }
  // Only two states are held, so a fade that interrupts another starts from one of them. A 0.2 s
  // fade cut off at 0.15 s goes on from its target; cut off at 0.05 s, from its old source.
  if (_fading && FadeProgress() >= 0.5F) _current = _next;
  _next = StatePlayback{state, std::max(0.0, normalizedTime), true};
  _fading = true;
  _fadeElapsed = 0;
  _fadeDuration = duration;
}

float LayerPlayer::FadeProgress() const {
  if (!_fading || _fadeDuration <= 0) return 0;
  return static_cast<float>(std::clamp(_fadeElapsed / _fadeDuration, 0.0, 1.0));
}

// Every condition must hold, so an empty list passes. Bools and triggers are stored as floats and
// count as set above 0.5; a condition without a parameter fails.
bool LayerPlayer::ConditionsHold(const AnimatorTransition& t, const std::vector<float>& parameters) {
  for (const TransitionCondition& c : t.Conditions) {
    if (c.Parameter < 0) return false;
    const float v = parameters[static_cast<size_t>(c.Parameter)];
    bool ok = false;
    switch (c.Mode) {
      case ConditionMode::If:
        ok = v > 0.5F;
        break;
      case ConditionMode::IfNot:
        ok = v <= 0.5F;
        break;
      case ConditionMode::Greater:
        ok = v > c.Threshold;
        break;
      case ConditionMode::Less:
        ok = v < c.Threshold;
        break;
      case ConditionMode::Equals:
        ok = v == c.Threshold;
        break;
      case ConditionMode::NotEqual:
        ok = v != c.Threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Any-state transitions come before the state's own, and within a list the first match wins, so
// the order in the content is the priority.
const AnimatorTransition* LayerPlayer::Ready(const AnimatorLayer& layer, const std::vector<float>& parameters) const {
  if (_current.State < 0) return nullptr;
  const auto reached = [&](const AnimatorTransition& t) {
    if (!t.HasExitTime) return true;
    const AnimatorState& s = layer.States[static_cast<size_t>(_current.State)];
    // A recurring exit moment is met by NextExit when time crosses it.
    if (s.Looping() && t.ExitTime < 1) return false;
    // Time is unwrapped, so an exit time of 2.5 waits for the middle of the third pass.
    return _current.Time >= t.ExitTime;
  };
  for (const AnimatorTransition& t : layer.AnyState) {
    if (t.To < 0 || !ConditionsHold(t, parameters)) continue;
    // During a fade the layer already counts as being in the state it fades to.
    const int heading = _fading ? _next.State : _current.State;
    if (t.To == heading && !t.CanTransitionToSelf) continue;
    // Without this, a condition that stays true would restart the same fade again and again, even
    // where a transition to self is allowed.
    if (_fading && t.To == _next.State) continue;
    if (reached(t)) return &t;
  }
  // Only any-state transitions may interrupt a fade.
  if (_fading) return nullptr;
  for (const AnimatorTransition& t : layer.States[static_cast<size_t>(_current.State)].Transitions)
    if (t.To >= 0 && ConditionsHold(t, parameters) && reached(t)) return &t;
  return nullptr;
}

// Finds the earliest exit moment without moving time. Conditions are tested with the parameters as
// they are now, and on equal waits the first listed wins.
LayerPlayer::Choice LayerPlayer::NextExit(const AnimatorLayer& layer, const std::vector<float>& parameters,
                                          double limit) const {
  Choice best;
  if (_current.State < 0) return best;
  const AnimatorState& s = layer.States[static_cast<size_t>(_current.State)];
  const double rate = Rate(s, parameters);
  if (rate <= 0) return best;
  const double now = _current.Time;
  for (const AnimatorTransition& t : s.Transitions) {
    if (!t.HasExitTime || t.To < 0 || !ConditionsHold(t, parameters)) continue;
    double target = t.ExitTime;
    if (s.Looping() && t.ExitTime < 1) {
      // The exit recurs in each pass: at time 2.5 an exit of 0.25 gives 2.25, already past, so the
      // target is 3.25; at 2 passes per second the wait is 0.375 s. Standing exactly on the moment
      // counts only for a state just entered, or the same crossing could be taken twice.
      target = std::floor(now) + t.ExitTime;
      if (target < now || (target == now && !_current.Fresh)) target += 1;
    } else if (target <= now) {
      continue;  // already due: Ready takes it
    }
    const double wait = (target - now) / rate;
    if (wait <= limit && (best.Transition == nullptr || wait < best.Wait)) best = Choice{&t, wait};
  }
  return best;
}

// Uses up the triggers among the conditions, so that one firing starts one transition; bools and
// numbers keep their values.
void LayerPlayer::Begin(const AnimatorTransition& t, const std::vector<AnimatorParameter>& definitions,
                        std::vector<float>& parameters) {
  for (const TransitionCondition& c : t.Conditions)
    if (c.Parameter >= 0 && definitions[static_cast<size_t>(c.Parameter)].Type == ParameterType::Trigger)
      parameters[static_cast<size_t>(c.Parameter)] = 0;
  CrossFade(t.To, t.Duration, t.Offset);
}

void LayerPlayer::Advance(const AnimatorLayer& layer, const std::vector<float>& parameters, StatePlayback& play,
                          double seconds, std::vector<const ClipEvent*>& events) const {
  if (play.State < 0) return;
  const AnimatorState& s = layer.States[static_cast<size_t>(play.State)];
  const double before = play.Time;
  play.Time += std::max(0.0, seconds) * Rate(s, parameters);
  if (const AnimationClip* clip = Dominant(s, parameters))
    clip->EventsBetween(before * clip->Length, play.Time * clip->Length, play.Fresh, events);
  play.Fresh = false;
}

// When the passes run out, the rest of dt is dropped.
void LayerPlayer::Step(const AnimatorLayer& layer, const std::vector<AnimatorParameter>& definitions,
                       std::vector<float>& parameters, double dt, std::vector<const ClipEvent*>& events) {
  if (_current.State < 0) return;
  double remaining = std::max(0.0, dt);
  for (int i = 0; i < kMaxStepsPerFrame; ++i) {
    if (const AnimatorTransition* t = Ready(layer, parameters)) Begin(*t, definitions, parameters);
    double step = remaining;
    Choice exit;
    if (_fading) {
      // Stops exactly at the end of the fade: with dt 0.1 and 0.04 s of fade left, both states
      // move 0.04 s, the target becomes current and the next pass spends the other 0.06 s.
      step = std::min(step, std::max(0.0, _fadeDuration - _fadeElapsed));
    } else {
      exit = NextExit(layer, parameters, step);
      if (exit.Transition != nullptr) step = exit.Wait;
    }
    Advance(layer, parameters, _current, step, events);
    if (_fading) {
      Advance(layer, parameters, _next, step, events);
      _fadeElapsed += step;
      if (_fadeElapsed >= _fadeDuration) {
        _current = _next;
        _fading = false;
      }
    }
    remaining -= step;
    if (exit.Transition != nullptr) Begin(*exit.Transition, definitions, parameters);
    // An exit taken at the frame's last instant gets one more pass of zero length, so the state it
    // entered can fire its starting events in this frame.
    if (remaining <= 0 && exit.Transition == nullptr) break;
  }
}

void LayerPlayer::Sample(const AnimatorLayer& layer, const std::vector<float>& parameters, PoseBinding& binding,
                         PoseBuffer& buffer) const {
  const auto add = [&](const StatePlayback& play, float weight) {
    if (play.State < 0 || weight <= 0) return;
    const AnimatorState& s = layer.States[static_cast<size_t>(play.State)];
    if (s.Clip) {
      buffer.Add(binding, *s.Clip, s.Clip->LocalTime(play.Time * s.Clip->Length), weight);
      return;
    }
    // Every clip of a blend is sampled at the same share of its own length, which keeps clips of
    // different lengths in phase.
    const std::vector<float> weights = BlendWeights(s, parameters);
    for (size_t i = 0; i < weights.size(); ++i)
      if (const AnimationClip* clip = s.Blend[i].Clip.get())
        buffer.Add(binding, *clip, clip->LocalTime(play.Time * clip->Length), weight * weights[i]);
  };
  const float f = _fading ? FadeProgress() : 0.0F;
  add(_current, 1 - f);
  if (_fading) add(_next, f);
}

}  // namespace ostov
