/*
 * Plays one main clip and overlapping one-shots, counting each play's position in its own Voice
 * instead of asking the device for it. Play and PlayShot create a Voice and Begin starts it on the
 * device; LateUpdate then moves its time on through Advance, which also sends its current
 * settings; End releases it. Because time is counted here, a Voice with Id 0 or from an earlier
 * device still runs and finishes on schedule, unheard. The stored device serial is compared before
 * an Id is used, since an Id means nothing on another device.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_resources.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"

namespace ostov {

OSTOV_DESCRIBE(AudioSource) {
  type.Resource("Clip", &AudioSource::ClipPath, kSoundKind);
  type.Field("Volume", &AudioSource::Volume);
  type.Field("Pitch", &AudioSource::Pitch);
  type.Field("Loop", &AudioSource::Loop);
  type.Field("PlayOnAwake", &AudioSource::PlayOnAwake);
  type.Field("Spatial", &AudioSource::Spatial);
  type.Field("MinDistance", &AudioSource::MinDistance);
  type.Field("MaxDistance", &AudioSource::MaxDistance);
  type.Field("AirAbsorption", &AudioSource::AirAbsorption);
  type.Field("UseScaledTime", &AudioSource::UseScaledTime);
  type.Method("Play", &AudioSource::Play);
  type.Method("Stop", &AudioSource::Stop);
  type.Method("Pause", &AudioSource::Pause);
  type.Method("UnPause", &AudioSource::UnPause);
  type.Method("PlaySound", &AudioSource::PlaySound);
}

void AudioSource::Awake() { LoadClip(); }

void AudioSource::OnEnable() {
  if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::LoadClip() {
  // A clip already held wins, so a changed ClipPath is not read until SetClip has cleared the
  // clip.
  if (!_clip && !ClipPath.empty()) _clip = LoadSound(ClipPath);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // End must come before the reset, which forgets the Id needed to stop the device's voice.
  // One-shots play on.
  if (_main) End(*_main);
  _main.reset();
  _paused = false;
  _clip = std::move(clip);
}

void AudioSource::Play() {
  if (!ActiveAndEnabled()) return;
  LoadClip();
  if (_main) End(*_main);
  _main.reset();
  _paused = false;
  if (!_clip || _clip->SampleCount() == 0) return;
  _main = Voice{_clip, 0, 1, Loop};
  Begin(*_main);
}

void AudioSource::Stop() {
  if (_main) End(*_main);
  _main.reset();
  for (Voice& v : _shots) End(v);
  _shots.clear();
  _paused = false;
}

void AudioSource::Pause() {
  // Sets only the flag: the next LateUpdate passes it to the device. One-shots are not paused.
  if (_main) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  PlayShot(std::move(clip), 0, volumeScale);
}

int AudioSource::PlayShot(std::shared_ptr<AudioClip> clip, float offset, float volumeScale) {
  if (!ActiveAndEnabled() || !clip || clip->SampleCount() == 0) return 0;
  offset = std::max(0.0F, offset);
  if (offset >= clip->Length()) return 0;
  Voice& voice = _shots.emplace_back(Voice{std::move(clip), offset, std::max(0.0F, volumeScale), false});
  // Counting up before use makes the first number 1, which leaves 0 free to mean that nothing
  // plays.
  voice.Shot = ++_lastShot;
  Begin(voice);
  return voice.Shot;
}

void AudioSource::StopShot(int shot) {
  if (shot == 0) return;
  for (Voice& v : _shots)
    if (v.Shot == shot) End(v);
  std::erase_if(_shots, [shot](const Voice& v) { return v.Shot == shot; });
}

void AudioSource::PlaySound(const std::string& path) { PlayOneShot(LoadSound(path)); }

void AudioSource::SetTime(float seconds) {
  if (!_main) return;
  _main->Time = std::clamp(seconds, 0.0F, _main->Clip->Length());
  AudioDevice* device = AudioDevice::Current();
  if (device != nullptr && device->Serial() == _main->Device) device->SetOffset(_main->Id, _main->Time);
}

float AudioSource::TimeScale() const { return UseScaledTime ? Clock().TimeScale : 1.0F; }

VoiceSettings AudioSource::Settings(const Voice& voice) const {
  VoiceSettings s;
  s.Gain = std::clamp(Volume, 0.0F, 1.0F) * voice.GainScale;
  // Keeps the device in step with Advance: at Pitch 2 and time scale 0.5 the voice plays at speed
  // 1, and a 0.02 s frame adds 0.02 × 0.5 × 2 = 0.02 s to Time. The floor of 0.01 keeps the speed
  // above 0 when the scale is 0, where the voice is paused instead.
  s.Pitch = std::clamp(Pitch, 0.01F, 4.0F) * std::max(TimeScale(), 0.01F);
  s.Loop = voice.Loop;
  s.Spatial = Spatial;
  s.Position = GetObject().Position();
  s.MinDistance = MinDistance;
  s.MaxDistance = MaxDistance;
  s.AirAbsorption = AirAbsorption;
  return s;
}

void AudioSource::Begin(Voice& voice) {
  AudioDevice* device = AudioDevice::Current();
  if (device == nullptr) return;
  voice.Id = device->Start(*voice.Clip, Settings(voice), voice.Time);
  voice.Device = device->Serial();
  voice.DevicePaused = false;
  // A voice started while time stands still would otherwise be heard until the next LateUpdate
  // paused it.
  if (voice.Id != 0 && (TimeScale() <= 0 || (_main && &voice == &*_main && _paused))) {
    device->SetPaused(voice.Id, true);
    voice.DevicePaused = true;
  }
}

void AudioSource::End(Voice& voice) {
  AudioDevice* device = AudioDevice::Current();
  if (device != nullptr && device->Serial() == voice.Device) device->Stop(voice.Id);
  voice.Id = 0;
}

bool AudioSource::Advance(Voice& voice, float dt, bool pause) {
  const float length = voice.Clip->Length();
  if (!pause) {
    voice.Time += dt * std::clamp(Pitch, 0.01F, 4.0F);
    if (voice.Time >= length) {
      if (!voice.Loop) return false;
      // The overshoot is kept: 2.1 s in a 2 s loop goes on from 0.1 s.
      voice.Time = length > 0 ? std::fmod(voice.Time, length) : 0.0F;
    }
  }
  AudioDevice* device = AudioDevice::Current();
  if (device == nullptr || device->Serial() != voice.Device || voice.Id == 0) return true;
  device->Update(voice.Id, Settings(voice));
  if (pause != voice.DevicePaused) {
    device->SetPaused(voice.Id, pause);
    voice.DevicePaused = pause;
  }
  return true;
}

void AudioSource::LateUpdate() {
  const float scale = TimeScale();
  const float dt = Clock().UnscaledDeltaTime * scale;
  const bool stopped = scale <= 0;
  if (_main) {
    _main->Loop = Loop;
    if (!Advance(*_main, dt, stopped || _paused)) {
      End(*_main);
      _main.reset();
    }
  }
  for (Voice& v : _shots)
    if (!Advance(v, dt, stopped)) End(v);
  // Id 0 alone does not mean finished, as a shot that got no device voice has it while its time
  // still runs.
  std::erase_if(_shots, [](const Voice& v) { return v.Id == 0 && v.Time >= v.Clip->Length(); });
}

}  // namespace ostov
