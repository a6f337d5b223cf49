/*
 * Turns YAML recipe files into audio clips and plugs that work into the resource system as a
 * loader. A load by name reaches the registered loader, which counts the build, reports it to
 * BuildWatch, then reads the recipe, synthesises it and wraps the samples in a clip. LoadSound and
 * PreloadSounds register the kind themselves when it is absent, so neither needs an earlier call
 * to RegisterSoundResources.
 */
#include "engine/audio/sound_resources.h"

#include <atomic>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_reader.h"
#include "engine/base/build_watch.h"
#include "engine/base/log.h"
#include "engine/content/data.h"
#include "engine/content/resources.h"

namespace ostov {

namespace {

std::atomic<int> rendered{0};  // on the resources' own thread

std::string ShownName(const std::filesystem::path& file, const Resources& resources) {
  // The error_code keeps a failed lookup from throwing: a file with no path relative to the root
  // is shown by the path it was given.
  std::error_code error;
  auto relative = std::filesystem::relative(file, resources.Root(), error);
  return error || relative.empty() ? file.generic_string() : relative.generic_string();
}

}  // namespace

std::function<DataNode(const std::string&, const DataNode&)> SoundLookup(Resources& resources) {
  // The lambda holds a reference, so `resources` must outlive it. A missing parent is reported at
  // `usedAt`, the node that asked for it.
  return [&resources](const std::string& path, const DataNode& usedAt) {
    const auto parent = resources.Resolve(path, kSoundKind);
    if (!parent) throw ContentError(usedAt, "no sound " + path);
    return LoadData(*parent, ShownName(*parent, resources));
  };
}

std::shared_ptr<AudioClip> RenderSoundFile(const std::filesystem::path& file, Resources& resources) {
  return RenderSoundFile(file, resources.Root(), SoundLookup(resources));
}

std::shared_ptr<AudioClip> RenderSoundFile(const std::filesystem::path& file, const std::filesystem::path& root,
                                           const RecipeLookup& lookup) {
  std::error_code error;
  const auto relative = std::filesystem::relative(file, root, error);
  const std::string shown = error || relative.empty() ? file.generic_string() : relative.generic_string();
  const DataNode data = LoadData(file, shown);
  std::string name = shown;
  // "sounds/svd/click.yaml" becomes "sounds/svd/click"; a bare ".yaml" is left alone, so stripping
  // never empties the name.
  if (name.size() > 5 && name.ends_with(".yaml")) name.resize(name.size() - 5);
  const SoundRecipe recipe = ReadSoundRecipe(data, name, lookup);
  return AudioClip::FromFloat(name, recipe.SampleRate, RenderSound(recipe));
}

void RegisterSoundResources(Resources& resources) {
  resources.AddKind<AudioClip>(kSoundKind, "sounds", {".yaml"}, [&resources](const std::filesystem::path& file) {
    // Counted before the render, so a recipe that then throws is in the total too.
    ++rendered;
    BuildWatch::Built(BuildKind::Sound, ShownName(file, resources));
    return RenderSoundFile(file, resources);
  });
}

std::shared_ptr<AudioClip> LoadSound(std::string_view path) {
  Resources& resources = Resources::Shared();
  if (!resources.HasKind(kSoundKind)) RegisterSoundResources(resources);
  // Only ContentError becomes null here; other exceptions reach the caller.
  try {
    if (auto clip = resources.Load<AudioClip>(path, kSoundKind)) return clip;
    Log::Warning("Sound: no sound {}", path);
  } catch (const ContentError& e) {
    Log::Error("Sound: {}", e.what());
  }
  return nullptr;
}

int SoundsRendered() { return rendered; }

int PreloadSounds(Resources& resources) {
  if (!resources.HasKind(kSoundKind)) RegisterSoundResources(resources);
  const std::filesystem::path folder = resources.Root() / "sounds";
  int count = 0;
  std::error_code error;
  // A missing folder sets `error` and gives a count of 0; an error further in ends the walk with
  // the count so far.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file() || it->path().extension() != ".yaml") continue;
    const auto relative = std::filesystem::relative(it->path(), resources.Root()).generic_string();
    if (resources.Load<AudioClip>(relative, kSoundKind)) ++count;
  }
  return count;
}

}  // namespace ostov
