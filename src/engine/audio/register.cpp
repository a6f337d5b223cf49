/*
 * Makes the sound components and the sound resource kind known to the engine, and has sound
 * recipes checked by parsing them.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_reader.h"
#include "engine/audio/sound_resources.h"
#include "engine/content/check.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"

namespace ostov {

void RegisterAudio(TypeRegistry& registry) {
  registry.Add<AudioSource>();
  registry.Add<AudioListener>();
  RegisterSoundResources(Resources::Shared());
  AddContentCheck("sounds", [](const DataNode& file, Content& content) {
    // The result is dropped: a recipe passes when reading it throws nothing.
    ReadSoundRecipe(file, file.File, SoundLookup(content.GetResources()));
  });
}

}  // namespace ostov
