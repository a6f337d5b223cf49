#pragma once
// The director plays a timeline on the objects around it: it switches objects on and off, runs
// clips on them, sets fields, plays sounds and sends the timeline's signals, which call methods
// by name. It moves in the frame's update, so no signal fires before the scene's starts have run,
// and a signal may stop, restart or destroy its own director.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {

// What a director does at the end of its timeline.
enum class DirectorWrap {
  None,  // stops there (the end listeners hear of it)
  Hold,  // stays on the last moment, still playing
  Loop,  // starts over; the signals come again
};

enum class DirectorState { Stopped, Playing, Paused };

class Director : public Component {
 public:
  OSTOV_COMPONENT(Director)

  std::string Timeline;  // resource path of the timeline, loaded when the director wakes
  bool PlayOnAwake = true;
  DirectorWrap WrapMode = DirectorWrap::None;
  float Speed = 1;            // timeline seconds per second, 0..
  bool UnscaledTime = false;  // follow real time instead of the game's slowed or sped time
  double InitialTime = 0;     // s; where Play starts from a stop

  void SetTimeline(TimelineRef timeline);
  const TimelineRef& GetTimeline() const { return _timeline; }

  // From a stop: starts at InitialTime. Paused: goes on. Playing: nothing.
  void Play();
  // Holds the playhead where it is; its sounds fall silent until it goes on.
  void Pause();
  void Resume();
  // Stops; the activation tracks leave their objects as they say, the sounds stop, and the end
  // listeners hear it.
  void Stop();
  bool IsPlaying() const { return _state == DirectorState::Playing; }
  DirectorState State() const { return _state; }

  double Time() const { return _time; }
  // Moves to a moment (s, 0..Duration) without sending the signals on the way. While playing, a
  // sound the playhead lands in sounds from there on, and one it leaves stops.
  void SetTime(double seconds);
  double Duration() const;
  // Shows the tracks at the current moment, without signals. Sounds start only while playing.
  void Evaluate();
  // Finds the bound objects again (after objects were made or renamed).
  void RebuildGraph();
  // Binds a track by name to an object, ahead of its path.
  void Bind(const std::string& track, Object* target);
  Object* Bound(const std::string& track) const;

  // Heard when the director stops, by the end of its timeline or by Stop; dies with `owner`.
  void AddStoppedListener(Component& owner, std::function<void()> listener);

  // The templates that its timeline's signals make, played or not yet.
  void TemplatesMadeInPlay(std::vector<std::string>& paths) const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct TrackRun {
    Handle<Object> Target;
    std::unique_ptr<PoseBinding> Pose;
    bool Captured = false;  // the target's activity before the timeline touched it is known
    bool WasActive = true;
    int LastKey = -1;  // the field key last set
    Handle<AudioSource> Source;
    std::vector<int> Shots;     // by sound of the track: the source's play of it, 0 when none
    std::vector<bool> Sounded;  // by sound: started since the playhead entered its span
  };
  // The stretch the playhead swept in this step: what starts inside it starts from its beginning.
  struct Sweep {
    double From = 0;
    bool IncludeFrom = false;
  };
  struct Listener {
    Handle<Component> Owner;
    std::function<void()> Call;
  };

  void Resolve();
  Object* FindTarget(const TimelineTrack& track) const;
  void Apply(double time, const Sweep* sweep = nullptr);
  void Sound(const TimelineTrack& track, TrackRun& run, double time, const Sweep* sweep, bool jumped);
  static void Silence(TrackRun& run);
  void SilenceAll();
  void Signals(double from, double to, bool includeFrom);
  void Finish();
  void Restore();

  TimelineRef _timeline;
  DirectorState _state = DirectorState::Stopped;
  double _time = 0;
  bool _fresh = false;  // no step since Play: a signal exactly at the start time still fires
  int _generation = 0;  // counts plays and stops, so a signal that stops us ends the others
  bool _resolved = false;
  bool _jumped = false;  // SetTime moved the playhead since the tracks were last shown
  std::vector<TrackRun> _runs;
  std::map<std::string, Handle<Object>> _bindings;
  std::vector<Listener> _listeners;
};

}  // namespace ostov
