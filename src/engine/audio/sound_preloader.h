#pragma once
// Renders every sound recipe on a thread of its own, in time no other thread wants, while the
// game goes on, so that no sound is built in the middle of play: the first shot, hit and reload
// find their clips ready.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ostov {

class AudioClip;
class Resources;

class SoundPreloader {
 public:
  // Lists the recipes below the sounds folder and starts rendering them at once.
  explicit SoundPreloader(Resources& resources);
  // Stops after the sound under way and waits for it.
  ~SoundPreloader();
  SoundPreloader(const SoundPreloader&) = delete;
  SoundPreloader& operator=(const SoundPreloader&) = delete;

  // On the thread that uses the resources: hands what is ready over to them, where a sound
  // loaded meanwhile is kept as it is. True once every recipe has been handed over.
  bool Collect();
  // Every clip handed over so far.
  const std::vector<std::shared_ptr<AudioClip>>& Clips() const { return _held; }

 private:
  void Work();

  Resources& _resources;
  std::filesystem::path _root;
  std::vector<std::string> _paths;                       // as the resources name them
  std::vector<std::filesystem::path> _files;             // the same, as files
  std::map<std::string, std::filesystem::path> _byName;  // normalised, without extension
  std::mutex _lock;
  std::vector<std::shared_ptr<AudioClip>> _ready;  // by path; null while not rendered or broken
  std::size_t _rendered = 0;                       // paths done, guarded by _lock
  std::size_t _handed = 0;
  // Held for the preloader's life, so that a scene switch's clean-up does not let them go.
  std::vector<std::shared_ptr<AudioClip>> _held;
  std::atomic<bool> _stop{false};
  std::thread _worker;
};

}  // namespace ostov
