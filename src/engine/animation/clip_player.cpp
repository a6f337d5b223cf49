/*
 * Keeps a list of named clip states and, once a frame, moves their times and weights on, blends
 * the enabled ones into one pose and sends the events they passed. Play, CrossFade, SetWeight and
 * Stop only change the states; nothing reaches the object until Advance runs, which Update calls
 * with the frame's time. Advance works in a fixed order: step, blend, write the pose, disable
 * finished clips, then send events, so receivers see the new pose and may change the states.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/library.h"
#include "engine/animation/receivers.h"
#include "engine/base/log.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"

namespace ostov {

OSTOV_DESCRIBE(ClipPlayer) {
  type.Field("Clips", &ClipPlayer::Clips);
  type.Field("DefaultClip", &ClipPlayer::DefaultClip);
  type.Field("PlayAutomatically", &ClipPlayer::PlayAutomatically);
  type.Field("UnscaledTime", &ClipPlayer::UnscaledTime);
  type.Method("Play", &ClipPlayer::Play);
  type.Method("CrossFade", &ClipPlayer::CrossFade);
  type.Method("Stop", &ClipPlayer::Stop);
  type.Method("StopAll", &ClipPlayer::StopAll);
}

// Clips are added under their own names, so two paths whose clips share a name leave one state,
// holding the later clip. A path that fails to load is logged and the rest still load.
void ClipPlayer::Awake() {
  for (const std::string& path : Clips) {
    ClipRef clip = AnimationLibrary::Shared().Clip(path);
    if (clip)
      AddClip(std::move(clip));
    else
      Log::Error("{}: no clip \"{}\"", GetObject().Path(), path);
  }
}

void ClipPlayer::Start() {
  for (const ClipState& s : _states) CheckEventReceivers(GetObject(), *s.Clip);
  // A clip that other code started before this point is left playing instead of being overridden
  // by the default.
  if (PlayAutomatically && !DefaultClip.empty() && !IsPlaying()) Play(DefaultClip);
}

PoseBinding& ClipPlayer::Binding() {
  if (!_binding) _binding = std::make_unique<PoseBinding>(GetObject());
  return *_binding;
}

void ClipPlayer::AddClip(ClipRef clip, const std::string& name) {
  if (!clip) return;
  const std::string key = name.empty() ? clip->Name : name;
  // Only the clip is swapped: a playing state keeps its time, weight and fade.
  if (ClipState* existing = State(key)) {
    existing->Clip = std::move(clip);
    return;
  }
  ClipState state;
  state.Name = key;
  state.Clip = std::move(clip);
  _states.push_back(std::move(state));
}

// The pointer leads into _states, so adding a clip under a new name may leave it dangling; look
// the state up again instead of storing it.
ClipState* ClipPlayer::State(const std::string& name) {
  for (ClipState& s : _states)
    if (s.Name == name) return &s;
  return nullptr;
}

namespace {

// A clip already enabled returns early, which is why Play and CrossFade do not restart a running
// clip.
void Begin(ClipState& s) {
  if (s.Enabled) return;
  s.Enabled = true;
  s.Time = 0;
  s.Fresh = true;
}

}  // namespace

bool ClipPlayer::Play(const std::string& name) {
  ClipState* target = State(name);
  if (target == nullptr) return false;
  for (ClipState& s : _states)
    if (&s != target && s.Layer == target->Layer) {
      s.Enabled = false;
      s.Weight = s.TargetWeight = 0;
    }
  Begin(*target);
  target->Weight = target->TargetWeight = 1;
  target->FadeRate = 0;
  return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float seconds) {
  ClipState* target = State(name);
  if (target == nullptr) return false;
  if (seconds <= 0) return Play(name);
  const float rate = 1.0F / seconds;
  for (ClipState& s : _states)
    if (&s != target && s.Layer == target->Layer && s.Enabled) {
      s.TargetWeight = 0;
      s.FadeRate = rate;
    }
  // This must come before Begin, which sets Enabled. A clip still fading out keeps its present
  // weight and climbs from there.
  if (!target->Enabled) target->Weight = 0;
  Begin(*target);
  target->TargetWeight = 1;
  target->FadeRate = rate;
  return true;
}

bool ClipPlayer::SetWeight(const std::string& name, float weight) {
  ClipState* s = State(name);
  if (s == nullptr) return false;
  s->Weight = s->TargetWeight = std::clamp(weight, 0.0F, 1.0F);
  s->FadeRate = 0;
  if (s->Weight > 0) Begin(*s);
  return true;
}

void ClipPlayer::Stop(const std::string& name) {
  if (ClipState* s = State(name)) {
    s->Enabled = false;
    s->Weight = s->TargetWeight = 0;
  }
}

void ClipPlayer::StopAll() {
  for (ClipState& s : _states) {
    s.Enabled = false;
    s.Weight = s.TargetWeight = 0;
  }
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
  for (const ClipState& s : _states)
    if (s.Name == name) return s.Enabled;
  return false;
}

bool ClipPlayer::IsPlaying() const {
  return std::any_of(_states.begin(), _states.end(), [](const ClipState& s) { return s.Enabled; });
}

void ClipPlayer::Update() { Advance(UnscaledTime ? Clock().UnscaledDeltaTime : Clock().DeltaTime); }

void ClipPlayer::Advance(float seconds) {
  const double dt = std::max(0.0F, seconds);
  std::vector<const ClipEvent*> events;
  std::vector<ClipRef> keep;  // a receiver may replace a clip while its events are sent
  for (ClipState& s : _states) {
    if (!s.Enabled) continue;
    const double before = s.Time;
    // A looping clip may run backward (a fan in a head wind); it fires no events while it does.
    const bool backward = s.Speed < 0 && s.Clip->Looping() && s.Clip->Length > 0;
    s.Time += dt * (backward ? s.Speed : std::max(0.0F, s.Speed));
    // Adds enough whole lengths to bring the time back to 0 or above: with length 2, a time of -5
    // gets ceil(2.5) * 2 = 6 and becomes 1.
    if (backward && s.Time < 0) s.Time += std::ceil(-s.Time / s.Clip->Length) * s.Clip->Length;
    const size_t had = events.size();
    if (!backward) s.Clip->EventsBetween(before, s.Time, s.Fresh, events);
    if (events.size() > had) keep.push_back(s.Clip);
    s.Fresh = false;
    if (s.FadeRate > 0) {
      const float step = s.FadeRate * static_cast<float>(dt);
      s.Weight = s.Weight < s.TargetWeight ? std::min(s.TargetWeight, s.Weight + step)
                                           : std::max(s.TargetWeight, s.Weight - step);
    } else {
      s.Weight = s.TargetWeight;
    }
  }

  // Higher layers take their share of the weight first; a layer's clips split what they take.
  PoseBinding& binding = Binding();
  PoseBuffer buffer;
  buffer.Reset(binding.ChannelCount());
  std::map<int, float, std::greater<>> layerTotals;
  for (const ClipState& s : _states)
    if (s.Enabled && !s.Additive) layerTotals[s.Layer] += s.Weight;
  float remaining = 1;
  for (const auto& [layer, total] : layerTotals) {
    // Skipping a total of 0 also keeps the division by total below from dividing by zero.
    if (total <= 0 || remaining <= 0) continue;
    // With a total of 0.25 on layer 1 and 1 on layer 0, layer 1 takes 0.25 and layer 0 the
    // remaining 0.75. Two clips weighing 0.5 and 1 on the top layer share 1 as one third and two
    // thirds.
    const float take = std::min(total, remaining);
    for (const ClipState& s : _states)
      if (s.Enabled && !s.Additive && s.Layer == layer)
        buffer.Add(binding, *s.Clip, s.Clip->LocalTime(s.Time), s.Weight * take / total);
    remaining -= take;
  }
  for (const ClipState& s : _states)
    if (s.Enabled && s.Additive) buffer.AddDifference(binding, *s.Clip, s.Clip->LocalTime(s.Time), s.Weight);
  buffer.ApplyCovered(binding);

  // A clip that plays once lets go at its end; one that faded out stops.
  for (ClipState& s : _states) {
    if (!s.Enabled) continue;
    if (s.Clip->Wrap == ClipWrap::Once && s.Time >= s.Clip->Length) s.Enabled = false;
    if (s.TargetWeight <= 0 && s.Weight <= 0) s.Enabled = false;
  }

  // Sent last, when no loop over _states is running, because a receiver may add, play or stop
  // clips.
  FireClipEvents(GetObject(), events);
}

}  // namespace ostov
