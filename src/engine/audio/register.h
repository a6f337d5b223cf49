#pragma once

namespace ostov {

class Resources;
class TypeRegistry;

// The sound components, the "sound" resource kind, and the check of the sound recipes.
void RegisterAudio(TypeRegistry& registry, Resources& resources);

}  // namespace ostov
