#pragma once

namespace ostov {

class TypeRegistry;

// The sound components, the "sound" kind of the shared resources, and the check of the sound
// recipes.
void RegisterAudio(TypeRegistry& registry);

}  // namespace ostov
