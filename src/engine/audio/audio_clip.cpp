/*
 * Turns float samples into the 16-bit form a clip keeps, and ties the device's copy of them to the
 * clip's lifetime.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace ostov {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float s = std::clamp(samples[i], -1.0F, 1.0F);
    // Scaling by 32767 keeps 1.0 within 16 bits, where 32768 would overflow.
    pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0F));
  }
  return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(pcm));
}

// A clip that has never played still holds buffer 0, which ReleaseBuffer ignores.
AudioClip::~AudioClip() { AudioDevice::ReleaseBuffer(_bufferDevice, _buffer); }

float AudioClip::Length() const {
  return _sampleRate > 0 ? static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate) : 0.0F;
}

}  // namespace ostov
