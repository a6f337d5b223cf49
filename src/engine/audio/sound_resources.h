#pragma once
// Sounds as resources: "sounds/svd/click" names content/sounds/svd/click.yaml, a recipe that is
// rendered to a clip the first time anyone loads it and then shared.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_reader.h"

namespace ostov {

class AudioClip;
class DataNode;
class Resources;

inline constexpr const char* kSoundKind = "sound";

// Adds the "sound" kind to `resources`.
void RegisterSoundResources(Resources& resources);

// Finds the recipes that others extend among the sound resources.
std::function<DataNode(const std::string& path, const DataNode& usedAt)> SoundLookup(Resources& resources);

// Renders a recipe file to a clip; throws ContentError naming file and line.
std::shared_ptr<AudioClip> RenderSoundFile(const std::filesystem::path& file, Resources& resources);
// The same with the recipes it extends found by `lookup`, named from `root`: it touches no
// resources, so it may run on any thread.
std::shared_ptr<AudioClip> RenderSoundFile(const std::filesystem::path& file, const std::filesystem::path& root,
                                           const RecipeLookup& lookup);

// A sound from the shared resources, or null (with a line in the log) when there is none or its
// recipe is wrong.
std::shared_ptr<AudioClip> LoadSound(std::string_view path);

// How many recipes the resources have rendered so far in this process (a preloader's are not
// counted): one rendered in the middle of play stalls a frame.
int SoundsRendered();

// Renders every recipe below the sounds folder, so that no sound is built during play.
// Returns how many there are.
int PreloadSounds(Resources& resources);

}  // namespace ostov
