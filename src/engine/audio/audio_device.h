#pragma once
// The sound output. One device is open at a time, and sources play through it. With no output
// device the game runs silently: sources keep their state and time, and nothing is heard.
// The loopback form mixes into memory on request, so that a test can hear what plays.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace ostov {

class AudioClip;

// One playing sound on the device; 0 names none.
using VoiceId = unsigned;

struct VoiceSettings {
  float Gain = 1;   // linear, 0..
  float Pitch = 1;  // playback speed, above 0
  bool Loop = false;
  bool Spatial = true;      // false: heard at the listener, as interface sounds are
  Vec3 Position{0, 0, 0};   // world metres
  float MinDistance = 1;    // m within which it sounds at full level
  float MaxDistance = 500;  // m beyond which it grows no quieter
  float AirAbsorption = 0;  // 0..10: how much distance dulls the high notes; 1 is real air
};

class AudioDevice {
 public:
  enum class Mode { Output, Loopback };

  // Opens the default output, or a loopback device mixing stereo at `sampleRate`. An output that
  // cannot be opened leaves a silent device (one line in the log, no error).
  explicit AudioDevice(Mode mode = Mode::Output, int sampleRate = 44100);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // The open device, or null.
  static AudioDevice* Current();

  bool Silent() const { return _device == nullptr; }
  // Unique to each opening; voices of an earlier device are not this one's.
  uint64_t Serial() const { return _serial; }
  int SampleRate() const { return _sampleRate; }

  // Makes the device's copy of a clip's samples ahead, so that its first play copies nothing.
  void Prepare(const AudioClip& clip);

  // Voices. Starting one returns 0 on a silent device or when every voice is busy.
  VoiceId Start(const AudioClip& clip, const VoiceSettings& settings, float offset = 0);
  void Update(VoiceId voice, const VoiceSettings& settings);
  void SetPaused(VoiceId voice, bool paused);
  void SetOffset(VoiceId voice, float seconds);
  void Stop(VoiceId voice);
  int ActiveVoices() const;

  // The listener: world position and rotation (left-handed, y up, z forward).
  void SetListener(const Vec3& position, const Quat& rotation);
  // 0..1, over everything.
  void SetMasterGain(float gain);

  // Loopback only: mixes the next `frames` frames, interleaved left and right, -1..1.
  std::vector<float> Render(int frames);

  // Frees a clip's device copy when that device is still the open one.
  static void ReleaseBuffer(uint64_t deviceSerial, unsigned buffer);

  // Voices at most.
  static constexpr int kVoiceLimit = 48;

 private:
  unsigned BufferFor(const AudioClip& clip);
  bool Owns(VoiceId voice) const;

  Mode _mode;
  int _sampleRate;
  void* _device = nullptr;   // ALCdevice
  void* _context = nullptr;  // ALCcontext
  uint64_t _serial = 0;
  std::vector<unsigned> _free;  // idle voices
  std::vector<unsigned> _busy;
  bool _airAbsorption = false;  // the device can dull distant sounds
};

}  // namespace ostov
