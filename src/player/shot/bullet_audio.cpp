#include "player/shot/bullet_audio.h"

#include "engine/audio/audio_source.h"

namespace talvorek {

OSTOV_DESCRIBE(BulletAudio) {
  type.Field("Audio", &BulletAudio::Audio);
  type.Method("SetAudio", &BulletAudio::SetAudio);
}

void BulletAudio::Start() { SetAudio(false); }

void BulletAudio::SetAudio(bool enable) {
  if (ostov::AudioSource* source = Audio.Get()) source->SetEnabled(enable);
}

}  // namespace talvorek
