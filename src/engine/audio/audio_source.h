#pragma once
// A sound source on an object: one clip that plays once or in a loop, and any number of
// one-shot clips over it. A spatial source sounds from its object's position and grows quieter
// with distance; a flat one (interface sounds, ambience) is heard the same everywhere.
// Sources on scaled time slow down with the game's time scale and pause while it is 0.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {

class AudioClip;

class AudioSource : public Component {
 public:
  OSTOV_COMPONENT(AudioSource)

  std::string ClipPath;  // the sound resource loaded when the source wakes; may be empty
  float Volume = 1;      // 0..1
  float Pitch = 1;       // playback speed, 0.01..4
  bool Loop = false;
  bool PlayOnAwake = false;  // starts the clip each time the source is enabled
  bool Spatial = true;
  float MinDistance = 1;      // m, full level within
  float MaxDistance = 500;    // m, no quieter beyond
  float AirAbsorption = 1;    // 0..10: how much distance dulls the sound; 1 is real air
  bool UseScaledTime = true;  // false for interface sounds, which play on while the game is paused

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // Stops the clip that was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  void Play();
  void Stop();  // the clip and every one-shot
  void Pause();
  void UnPause();
  // Plays a clip once over whatever is playing, at Volume × volumeScale. A null clip plays nothing.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // The same with a sound resource path.
  void PlaySound(const std::string& path);
  // A one-shot from `offset` s into the clip; returns a number naming this play for StopShot, or
  // 0 when nothing plays (no clip, the source off, or the offset past the clip's end).
  int PlayShot(std::shared_ptr<AudioClip> clip, float offset = 0, float volumeScale = 1);
  void StopShot(int shot);

  // The clip (not the one-shots) is playing, or paused by Pause.
  bool IsPlaying() const { return _main.has_value() && !_paused; }
  bool IsPaused() const { return _main.has_value() && _paused; }
  // Seconds into the clip.
  float Time() const { return _main ? _main->Time : 0.0F; }
  void SetTime(float seconds);
  int OneShotCount() const { return static_cast<int>(_shots.size()); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Voice {
    std::shared_ptr<AudioClip> Clip;
    float Time = 0;       // s into the clip
    float GainScale = 1;  // one-shot volume scale
    bool Loop = false;
    VoiceId Id = 0;
    uint64_t Device = 0;  // serial of the device playing it
    bool DevicePaused = false;
    int Shot = 0;  // names a one-shot for StopShot; 0 for the clip
  };

  void LoadClip();
  float TimeScale() const;
  VoiceSettings Settings(const Voice& voice) const;
  void Begin(Voice& voice);
  void End(Voice& voice);
  // Advances a voice by `dt` seconds of its clip; false when it has finished.
  bool Advance(Voice& voice, float dt, bool pause);

  std::shared_ptr<AudioClip> _clip;
  std::optional<Voice> _main;
  std::vector<Voice> _shots;
  bool _paused = false;
  int _lastShot = 0;
};

}  // namespace ostov
