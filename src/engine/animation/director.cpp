/*
 * Plays a timeline by moving a playhead and applying its tracks to the objects they name. Resolve
 * pairs each track with a run at the same index, which holds its target and what must be
 * remembered between frames; Apply sets activity, poses, fields and sounds for one moment, and
 * Signals sends the method calls lying in a stretch of time. Update applies the landing time
 * before its last signals, so those receivers see the new state. Signals and listeners can stop,
 * restart or destroy the director, so generation counts and handles are checked after calling out.
 */
#include "engine/animation/director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/library.h"
#include "engine/animation/receivers.h"
#include "engine/base/log.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {

constexpr int kMaxLoopsPerFrame = 16;  // passes of a looping timeline signalled in one frame

// Marked for destruction, itself or through a parent.
bool Going(const Object& object) {
  for (const Object* o = &object; o != nullptr; o = o->Parent())
    if (o->Destroying()) return true;
  return false;
}

// The smaller of the two ramps wins. For a span from 2 to 6 with an ease in of 1 and an ease out
// of 2, the weight is 0.5 at 2.5 and again 0.5 at 5. An ease of 0 leaves that end at full weight.
double Weight(const TimelineClip& c, double t) {
  double w = 1;
  if (c.EaseIn > 0) w = std::min(w, (t - c.Span.Start) / c.EaseIn);
  if (c.EaseOut > 0) w = std::min(w, (c.Span.End() - t) / c.EaseOut);
  return std::clamp(w, 0.0, 1.0);
}

// A component of the object makes a template when it hears the method.
bool MakesTemplate(const Object& object, std::string_view method) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const TypeInfo* type = object.ComponentAt(i).Type();
    const MethodInfo* found = type != nullptr ? type->FindMethod(method) : nullptr;
    if (found != nullptr && found->MakesTemplate) return true;
  }
  return false;
}

}  // namespace

OSTOV_DESCRIBE(Director) {
  type.Resource("Timeline", &Director::Timeline, "timeline");
  type.Field("PlayOnAwake", &Director::PlayOnAwake);
  type.Field("WrapMode", &Director::WrapMode);
  type.Field("Speed", &Director::Speed);
  type.Field("UnscaledTime", &Director::UnscaledTime);
  type.Field("InitialTime", &Director::InitialTime);
  type.Method("Play", &Director::Play);
  type.Method("Pause", &Director::Pause);
  type.Method("Resume", &Director::Resume);
  type.Method("Stop", &Director::Stop);
  type.Method("SetTime", &Director::SetTime);
  type.Method("Evaluate", &Director::Evaluate);
  type.Method("RebuildGraph", &Director::RebuildGraph);
}

void Director::Awake() {
  // A timeline handed over through SetTimeline before waking wins over the resource path.
  if (!_timeline && !Timeline.empty()) {
    TimelineRef loaded = AnimationLibrary::Shared().Timeline(Timeline);
    if (!loaded) Log::Error("{}: no timeline \"{}\"", GetObject().Path(), Timeline);
    SetTimeline(std::move(loaded));
  }
  if (PlayOnAwake) Play();
}

// Checks the tracks once, up front, and logs what would otherwise go unnoticed in play, since
// Apply silently skips a missing target or field. Muted tracks are not checked.
void Director::Start() {
  if (!_timeline) return;
  Resolve();
  for (size_t i = 0; i < _runs.size(); ++i) {
    const TimelineTrack& track = _timeline->Tracks[i];
    const std::string where = track.Where.empty() ? _timeline->Name : track.Where;
    const Object* target = _runs[i].Target.Get();
    if (track.Muted) continue;
    if (target == nullptr) {
      Log::Error("{}: {} finds no object {} for its track {}", where, GetObject().Path(), track.Target, track.Name);
      continue;
    }
    for (const TimelineSignal& s : track.Signals)
      if (!HasMethod(*target, s.Method))
        Log::Error("{}: {} has no method {}", s.Where.empty() ? where : s.Where, target->Path(), s.Method);
    for (const TimelineClip& c : track.Clips) CheckEventReceivers(*target, *c.Clip);
    if (track.Kind == TrackKind::Sound && target->GetComponent<AudioSource>() == nullptr)
      Log::Error("{}: {} has no AudioSource for its sound track {}", where, target->Path(), track.Name);
    if (track.Kind == TrackKind::Field) {
      const TypeInfo* type = TypeRegistry::Shared().Find(track.Component);
      bool found = false;
      for (int c = 0; type != nullptr && c < target->ComponentCount(); ++c)
        found = found || type->Matches(target->ComponentAt(c));
      if (!found || type->FindField(track.Field) == nullptr)
        Log::Error("{}: {} has no field {}.{}", where, target->Path(), track.Component, track.Field);
    }
  }
}

void Director::SetTimeline(TimelineRef timeline) {
  // Stop has to come before the swap: Restore pairs _runs with the old timeline's tracks by index.
  if (_state != DirectorState::Stopped) Stop();
  _timeline = std::move(timeline);
  _runs.clear();
  _resolved = false;
}

double Director::Duration() const { return _timeline ? _timeline->Duration : 0.0; }

// From a pause this goes on at the same time; from a stop it begins a new run at InitialTime, held
// within the duration.
void Director::Play() {
  if (_state == DirectorState::Playing) return;
  if (_state == DirectorState::Paused) {
    _state = DirectorState::Playing;
    return;
  }
  // The new number tells an Update or Signals still on the call stack that the run it was serving
  // is over, even if the state reads Playing again.
  ++_generation;
  _state = DirectorState::Playing;
  _time = std::clamp(InitialTime, 0.0, Duration());
  // Makes the first step include its own start, so a signal exactly at the starting time is sent.
  _fresh = true;
  _jumped = false;
}

void Director::Pause() {
  if (_state != DirectorState::Playing) return;
  _state = DirectorState::Paused;
  // Resumed, each sound the playhead is in joins again where it is.
  SilenceAll();
}

void Director::Resume() {
  if (_state == DirectorState::Paused) _state = DirectorState::Playing;
}

void Director::Stop() {
  if (_state == DirectorState::Stopped) return;
  ++_generation;
  // Set before Restore and the listeners run, so a Stop they cause, such as through OnDisable when
  // Restore turns this object off, returns at once.
  _state = DirectorState::Stopped;
  Restore();
  Handle<Director> self(this);
  // The loop goes over a copy because a listener may add another, which changes _listeners. The
  // handle ends the loop if a listener destroys the director.
  std::vector<Listener> listeners = _listeners;
  for (const Listener& l : listeners) {
    if (!self) return;
    if (l.Owner) World::Guarded(&l.Owner->GetObject(), "a timeline's end listener", l.Call);
  }
}

// Moves only the playhead: the tracks follow at the next Update or Evaluate, and signals between
// the old and new times are not sent.
void Director::SetTime(double seconds) {
  const double time = std::clamp(seconds, 0.0, Duration());
  // The mark stays until Apply takes it, so a second call with the same time does not erase an
  // earlier jump.
  _jumped = _jumped || time != _time;
  _time = time;
}

// A binding goes before the track's own target path. Binding null therefore leaves the track
// without a target instead of falling back to that path.
void Director::Bind(const std::string& track, Object* target) {
  _bindings[track] = Handle<Object>(target);
  _resolved = false;
}

// Answers from the last Resolve, so a binding made since then does not show yet.
Object* Director::Bound(const std::string& track) const {
  if (!_timeline) return nullptr;
  for (size_t i = 0; i < _timeline->Tracks.size() && i < _runs.size(); ++i)
    if (_timeline->Tracks[i].Name == track) return _runs[i].Target.Get();
  return nullptr;
}

void Director::AddStoppedListener(Component& owner, std::function<void()> listener) {
  // Listeners whose owners are gone are dropped here, so the list does not grow with dead entries.
  std::erase_if(_listeners, [](const Listener& l) { return !l.Owner; });
  _listeners.push_back(Listener{Handle<Component>(&owner), std::move(listener)});
}

void Director::RebuildGraph() { _resolved = false; }

// Collects the first argument of signals whose method makes a template, when it is a string. A
// timeline loaded just for this is not kept, so the query leaves the director unchanged.
void Director::TemplatesMadeInPlay(std::vector<std::string>& paths) const {
  // A director that has not woken yet has not loaded its timeline.
  const TimelineRef timeline =
      _timeline || Timeline.empty() ? _timeline : AnimationLibrary::Shared().Timeline(Timeline);
  if (!timeline) return;
  for (const TimelineTrack& track : timeline->Tracks) {
    if (track.Kind != TrackKind::Signal || track.Muted) continue;
    const Object* target = FindTarget(track);
    if (target == nullptr) continue;
    for (const TimelineSignal& s : track.Signals)
      if (!s.Arguments.empty() && s.Arguments.front().Is<std::string>() && MakesTemplate(*target, s.Method))
        paths.push_back(s.Arguments.front().As<std::string>());
  }
}

// Looks from near to far: the binding, the director itself for an empty path, below the director,
// its scene, then the world. A leading slash skips the search below the director, so "/Door/Panel"
// looks for Door/Panel in the scene first.
Object* Director::FindTarget(const TimelineTrack& track) const {
  if (auto it = _bindings.find(track.Name); it != _bindings.end()) return it->second.Get();
  if (track.Target.empty()) return &GetObject();
  const bool fromRoot = track.Target.front() == '/';
  const std::string path = fromRoot ? track.Target.substr(1) : track.Target;
  if (!fromRoot)
    if (Object* below = GetObject().Find(path)) return below;
  if (Object* inScene = GetObject().GetScene().Find(path, true)) return inScene;
  return GetWorld().Find(path, true);
}

void Director::Resolve() {
  if (_resolved || !_timeline) return;
  _resolved = true;
  // Old runs are matched by track index, so after a rebind a track whose target stays the same
  // keeps its captured activity, pose binding and running sounds.
  std::vector<TrackRun> old = std::move(_runs);
  _runs.clear();
  for (size_t i = 0; i < _timeline->Tracks.size(); ++i) {
    const TimelineTrack& track = _timeline->Tracks[i];
    TrackRun run;
    Object* target = FindTarget(track);
    // What was learnt about the same object before is kept (its activity before the timeline).
    if (i < old.size() && old[i].Target.Get() == target && target != nullptr)
      run = std::move(old[i]);
    else if (i < old.size())
      Silence(old[i]);
    run.Target = Handle<Object>(target);
    if (target != nullptr && track.Kind == TrackKind::Animation && !run.Pose)
      run.Pose = std::make_unique<PoseBinding>(*target);
    if (track.Kind == TrackKind::Sound) {
      run.Source = Handle<AudioSource>(target != nullptr ? target->GetComponent<AudioSource>() : nullptr);
      // A run carried over already has these sizes and keeps its shots; a new one starts with none
      // sounding.
      run.Shots.resize(track.Sounds.size(), 0);
      run.Sounded.resize(track.Sounds.size(), false);
    }
    _runs.push_back(std::move(run));
  }
}

// Brings the tracks to one moment, signals excepted. The sweep tells sounds which stretch of time
// was just crossed; it is null when the time is set without a step, as from Evaluate and Finish.
void Director::Apply(double time, const Sweep* sweep) {
  Resolve();
  // The jump is used up here, so only one Apply restarts the sounds for it.
  const bool jumped = std::exchange(_jumped, false);
  for (size_t i = 0; i < _runs.size(); ++i) {
    const TimelineTrack& track = _timeline->Tracks[i];
    TrackRun& run = _runs[i];
    Object* target = run.Target.Get();
    if (target == nullptr || track.Muted) continue;
    switch (track.Kind) {
      case TrackKind::Activation: {
        // Taken once, before the first change, so that Restore can return to the activity from
        // before the timeline. Capturing again later would record the timeline's own setting.
        if (!run.Captured) {
          run.Captured = true;
          run.WasActive = target->ActiveSelf();
        }
        // The end is left out, so with spans 0 to 2 and 3 to 4 the object is off from 2 until 3.
        const bool on = std::any_of(track.Active.begin(), track.Active.end(),
                                    [time](const TimelineSpan& s) { return time >= s.Start && time < s.End(); });
        if (target->ActiveSelf() != on) target->SetActive(on);
        break;
      }
      case TrackKind::Animation: {
        PoseBuffer buffer;
        buffer.Reset(run.Pose->ChannelCount());
        for (const TimelineClip& c : track.Clips) {
          // Unlike the other spans the end counts, so a clip reaching the timeline's end still
          // shapes the last pose.
          if (!c.Clip || time < c.Span.Start || time > c.Span.End()) continue;
          // With ClipIn 1, a start at 4 and speed 2, timeline time 5 reads the clip at 1 + 1 * 2 =
          // 3.
          const double local = c.ClipIn + (time - c.Span.Start) * c.Speed;
          buffer.Add(*run.Pose, *c.Clip, c.Clip->LocalTime(local), static_cast<float>(Weight(c, time)));
        }
        buffer.ApplyCovered(*run.Pose);
        break;
      }
      case TrackKind::Field: {
        int key = -1;
        // Finds the last key at or before the time: keys at 0, 2 and 5 give index 1 at time 3. The
        // loop ends at the first later key, so it counts on keys in time order.
        for (size_t k = 0; k < track.Keys.size() && track.Keys[k].Time <= time; ++k) key = static_cast<int>(k);
        // A key is written once when it becomes current, not each frame, so changes other code
        // makes to the field last until another key takes over.
        if (key < 0 || key == run.LastKey) break;
        run.LastKey = key;
        const TypeInfo* type = TypeRegistry::Shared().Find(track.Component);
        const FieldInfo* field = type != nullptr ? type->FindField(track.Field) : nullptr;
        if (field == nullptr) break;
        for (int c = 0; c < target->ComponentCount(); ++c)
          if (type->Matches(target->ComponentAt(c))) {
            Component& owner = target->ComponentAt(c);
            World::Guarded(target, track.Component + "." + track.Field,
                           [&] { field->Set(owner, track.Keys[static_cast<size_t>(key)].Set); });
            // Only the first matching component is set.
            break;
          }
        break;
      }
      case TrackKind::Sound:
        Sound(track, run, time, sweep, jumped);
        break;
      case TrackKind::Signal:
        break;
    }
  }
}

void Director::Sound(const TimelineTrack& track, TrackRun& run, double time, const Sweep* sweep, bool jumped) {
  AudioSource* source = run.Source.Get();
  for (size_t k = 0; k < track.Sounds.size(); ++k) {
    const TimelineSound& placed = track.Sounds[k];
    int& shot = run.Shots[k];
    const bool inside = time >= placed.Span.Start && time < placed.Span.End();
    // Leaving the span or jumping stops the shot and clears its mark, so it can sound again on the
    // next entry.
    if (!inside || jumped) {
      if (source != nullptr) source->StopShot(shot);
      shot = 0;
      run.Sounded[k] = false;
    }
    // Sounds start only while playing: Evaluate on a paused or stopped director starts none.
    if (!inside || run.Sounded[k] || _state != DirectorState::Playing || source == nullptr) continue;
    run.Sounded[k] = true;
    // Reached in this step, it sounds whole, a frame late at most; landed in, it joins midway.
    const double start = placed.Span.Start;
    // A step from 1.9 to 2.1 crosses a start at 2, so the sound begins at ClipIn. After a jump to
    // 3 that start lies behind the sweep, and the sound joins at ClipIn + (time - 2).
    const bool reached = sweep != nullptr && (start > sweep->From || (sweep->IncludeFrom && start == sweep->From));
    const double offset = placed.ClipIn + (reached ? 0.0 : time - start);
    shot = source->PlayShot(placed.Sound ? placed.Sound : source->Clip(), static_cast<float>(offset), placed.Volume);
  }
}

// Clearing the marks as well as stopping the shots lets Sound start them again while the playhead
// is still inside their spans.
void Director::Silence(TrackRun& run) {
  AudioSource* source = run.Source.Get();
  for (int& shot : run.Shots) {
    if (source != nullptr) source->StopShot(shot);
    shot = 0;
  }
  std::fill(run.Sounded.begin(), run.Sounded.end(), false);
}

void Director::SilenceAll() {
  for (TrackRun& run : _runs) Silence(run);
}

// Applies the current time in any state, without moving the playhead or sending signals.
void Director::Evaluate() {
  if (_timeline) Apply(_time);
}

// Sends the signals after from, up to and including to. Steps 0 to 0.5 and 0.5 to 1 thus send a
// signal at 0.5 once, in the first; includeFrom adds the start for a new run or pass.
void Director::Signals(double from, double to, bool includeFrom) {
  const int generation = _generation;
  Handle<Director> self(this);
  // A receiver may replace the timeline; this reference keeps the tracks being walked alive.
  const TimelineRef keep = _timeline;
  for (size_t i = 0; i < keep->Tracks.size(); ++i) {
    const TimelineTrack& track = keep->Tracks[i];
    if (track.Kind != TrackKind::Signal || track.Muted) continue;
    for (const TimelineSignal& s : track.Signals) {
      if (!(s.Time > from || (includeFrom && s.Time == from)) || s.Time > to) continue;
      // Tested before each call, since the one before may have ended the run. The handle comes
      // first because the other tests read members of the director.
      if (!self || _generation != generation || _state != DirectorState::Playing || Going(GetObject())) return;
      if (i >= _runs.size()) return;
      if (Object* target = _runs[i].Target.Get())
        BoundCall{Handle<Object>(target), {}, s.Method, {}}.Invoke(s.Arguments);
    }
  }
}

void Director::Finish() {
  // Shows the exact end before Stop restores activity and tells the listeners.
  Apply(Duration());
  Stop();
}

// Undoes activation tracks only; poses and field values stay as the timeline left them.
void Director::Restore() {
  if (!_timeline) return;
  for (size_t i = 0; i < _runs.size() && i < _timeline->Tracks.size(); ++i) {
    const TimelineTrack& track = _timeline->Tracks[i];
    TrackRun& run = _runs[i];
    // Lets the next run write its first field key even if it is the one last written.
    run.LastKey = -1;
    Silence(run);
    Object* target = run.Target.Get();
    // An object whose activity was never captured was not touched by this run, so its activity is
    // left alone.
    if (track.Kind != TrackKind::Activation || target == nullptr || !run.Captured) continue;
    switch (track.After) {
      case AfterPlayback::Revert:
        target->SetActive(run.WasActive);
        break;
      case AfterPlayback::Active:
        target->SetActive(true);
        break;
      case AfterPlayback::Inactive:
        target->SetActive(false);
        break;
      case AfterPlayback::LeaveAsIs:
        break;
    }
    run.Captured = false;
  }
}

void Director::OnDisable() { Stop(); }

void Director::Update() {
  if (_state != DirectorState::Playing || !_timeline) return;
  // A negative Speed counts as 0: the playhead stands still and does not run backward.
  const double dt =
      static_cast<double>(UnscaledTime ? Clock().UnscaledDeltaTime : Clock().DeltaTime) * std::max(0.0F, Speed);
  const double duration = Duration();
  const int generation = _generation;
  Handle<Director> self(this);
  const auto interrupted = [&] {
    return !self || _generation != generation || _state != DirectorState::Playing || Going(GetObject());
  };

  double from = _time;
  double to = _time + dt;
  bool includeFrom = _fresh;
  // Cleared before anything is called, so a Play made by a receiver can set it again for the next
  // step.
  _fresh = false;
  const Sweep sweep{from, includeFrom};
  if (to < duration || (to == duration && WrapMode == DirectorWrap::Hold)) {
    // Stored before the signals go out, so a receiver's SetTime is not overwritten.
    _time = to;
    Apply(_time, &sweep);
    Signals(from, to, includeFrom);
    return;
  }
  switch (WrapMode) {
    case DirectorWrap::Hold:
      // Later frames start from the end too, and since the start is then left out, signals at the
      // end are not sent again. The state stays Playing.
      _time = duration;
      Apply(_time, &sweep);
      Signals(from, duration, includeFrom);
      return;
    case DirectorWrap::None:
      _time = duration;
      Apply(_time, &sweep);
      Signals(from, duration, includeFrom);
      // A receiver of the last signals may have stopped or restarted the timeline; finishing then
      // would end the wrong run.
      if (!interrupted()) Finish();
      return;
    case DirectorWrap::Loop: {
      // A timeline without length has no passes to count, and fmod by 0 would give NaN. Signals at
      // 0 go out in the first step only.
      if (duration <= 0) {
        Apply(0, &sweep);
        Signals(0, 0, includeFrom);
        return;
      }
      // Each pass sends its signals; the start of the next pass counts as part of it.
      for (int pass = 0; pass < kMaxLoopsPerFrame && to >= duration; ++pass) {
        // With duration 2, a step from 1.5 to 4.5 sends the signals after 1.5 up to 2, then those
        // from 0 to 2, and leaves 0.5 for the pass landed in. Tracks are not applied for the
        // passes between.
        Signals(from, duration, includeFrom);
        if (interrupted()) return;
        from = 0;
        includeFrom = true;
        to -= duration;
      }
      // Matters when the limit on passes ended the loop early: the whole passes left over are
      // dropped without signals.
      to = std::fmod(to, duration);
      _time = to;
      // A new pass: its sounds start over, though the last pass left them inside their spans.
      SilenceAll();
      // Starts at 0 with 0 included, so a sound placed at the very beginning counts as reached and
      // plays whole.
      const Sweep pass{0, true};
      Apply(_time, &pass);
      // A signal exactly at the end belongs to the pass that ended; one at 0 to the new pass.
      Signals(0, to, true);
      return;
    }
  }
}

}  // namespace ostov
