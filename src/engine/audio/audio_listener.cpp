#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace ostov {

OSTOV_DESCRIBE(AudioListener) {}

void AudioListener::Follow() {
  if (AudioDevice* device = AudioDevice::Current()) device->SetListener(GetObject().Position(), GetObject().Rotation());
}

void RegisterAudio(TypeRegistry& registry) {
  registry.Add<AudioSource>();
  registry.Add<AudioListener>();
}

}  // namespace ostov
