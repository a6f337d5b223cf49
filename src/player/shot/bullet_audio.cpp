/*
 * Switches the bullet's fly-by sound on or off through its audio source.
 */
#include "player/shot/bullet_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace talvorek {

OSTOV_DESCRIBE(BulletAudio) {
  type.Field("Audio", &BulletAudio::Audio);
  type.Method("SetAudio", &BulletAudio::SetAudio);
}

void BulletAudio::Start() {
  if (!Audio) Audio = GetObject().GetComponent<ostov::AudioSource>();
  if (!_switched) SetAudio(false);
}

void BulletAudio::SetAudio(bool enable) {
  // A call may come before Start, so the source is looked up here too; otherwise that switch would
  // be lost.
  if (!Audio) Audio = GetObject().GetComponent<ostov::AudioSource>();
  _switched = true;
  if (ostov::AudioSource* source = Audio.Get()) source->SetEnabled(enable);
}

}  // namespace talvorek
