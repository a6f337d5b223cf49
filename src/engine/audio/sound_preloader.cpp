#include "engine/audio/sound_preloader.h"

#include <sched.h>

#include <exception>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_resources.h"
#include "engine/content/data.h"
#include "engine/content/resources.h"

namespace ostov {

SoundPreloader::SoundPreloader(Resources& resources) : _resources(resources), _root(resources.Root()) {
  if (!resources.HasKind(kSoundKind)) RegisterSoundResources(resources);
  std::error_code error;
  const std::filesystem::path folder = resources.Root() / "sounds";
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file() || it->path().extension() != ".yaml") continue;
    const std::string path = std::filesystem::relative(it->path(), resources.Root()).generic_string();
    _paths.push_back(path);
    _files.push_back(it->path());
    _byName[Resources::Normalize(path.substr(0, path.size() - 5))] = it->path();
  }
  _ready.resize(_paths.size());
  _worker = std::thread([this] { Work(); });
}

SoundPreloader::~SoundPreloader() {
  _stop = true;
  if (_worker.joinable()) _worker.join();
}

void SoundPreloader::Work() {
  // Only time that nothing else wants: the start and the menus keep every core they need.
  sched_param idle{};
  sched_setscheduler(0, SCHED_IDLE, &idle);
  // The recipes that others extend are found in the list made at the start: this thread does
  // not touch the resources, which the game's thread goes on using.
  const RecipeLookup lookup = [this](const std::string& path, const DataNode& usedAt) {
    std::string name = Resources::Normalize(path);
    if (name.ends_with(".yaml")) name.resize(name.size() - 5);
    if (!name.starts_with("sounds/")) name = "sounds/" + name;
    const auto found = _byName.find(name);
    if (found == _byName.end()) throw ContentError(usedAt, "no sound " + path);
    return LoadData(found->second, name);
  };
  for (std::size_t i = 0; i < _paths.size() && !_stop; ++i) {
    std::shared_ptr<AudioClip> clip;
    try {
      clip = RenderSoundFile(_files[i], _root, lookup);
    } catch (const std::exception&) {
      // A broken recipe is reported where it is played, as when no preloader runs.
    }
    const std::lock_guard lock(_lock);
    _ready[i] = std::move(clip);
    _rendered = i + 1;
  }
}

bool SoundPreloader::Collect() {
  if (_handed == _paths.size()) return true;
  const std::lock_guard lock(_lock);
  for (; _handed < _rendered; ++_handed) {
    std::shared_ptr<AudioClip>& clip = _ready[_handed];
    if (clip == nullptr) continue;
    _resources.Adopt(_paths[_handed], kSoundKind, clip);
    // What the resources hold now, whether this clip or one loaded before it came.
    if (auto kept = _resources.Load<AudioClip>(_paths[_handed], kSoundKind)) _held.push_back(std::move(kept));
    clip.reset();
  }
  return _handed == _paths.size();
}

}  // namespace ostov
