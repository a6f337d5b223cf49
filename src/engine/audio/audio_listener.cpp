/*
 * Passes its object's position and rotation to the open sound device, doing nothing while none is
 * open.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/object.h"

namespace ostov {

OSTOV_DESCRIBE(AudioListener) {}

void AudioListener::Follow() {
  if (AudioDevice* device = AudioDevice::Current()) device->SetListener(GetObject().Position(), GetObject().Rotation());
}

}  // namespace ostov
