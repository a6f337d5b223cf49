#pragma once
// A sound held in memory: mono 16-bit samples at one rate. Clips are made from recipes when
// their resource is first loaded and are shared by every source that plays them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ostov {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
  // From samples in -1..1; values outside are clamped.
  static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate, const std::vector<float>& samples);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& Name() const { return _name; }
  int SampleRate() const { return _sampleRate; }
  const std::vector<int16_t>& Samples() const { return _samples; }
  int SampleCount() const { return static_cast<int>(_samples.size()); }
  // Seconds.
  float Length() const;
  // The sample as -1..1.
  float Sample(int index) const { return static_cast<float>(_samples[static_cast<size_t>(index)]) / 32768.0F; }

 private:
  friend class AudioDevice;

  std::string _name;
  int _sampleRate;
  std::vector<int16_t> _samples;
  // The device's copy of the samples, made when the clip first plays; 0 before.
  mutable unsigned _buffer = 0;
  mutable uint64_t _bufferDevice = 0;  // the device serial that made `_buffer`
};

}  // namespace ostov
