// Renders sound recipes to WAV files, to hear or plot them while making them:
//   listen OUT_DIR [SOUND...]     every sound of the content when none is named

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_resources.h"
#include "engine/content/engine.h"
#include "engine/content/resources.h"

namespace {

void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void WriteWav(const std::filesystem::path& file, const ostov::AudioClip& clip) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const auto bytes = static_cast<uint32_t>(clip.Samples().size() * 2);
  const auto rate = static_cast<uint32_t>(clip.SampleRate());
  out.write("RIFF", 4);
  Put(out, 36 + bytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, rate, 4);
  Put(out, rate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, bytes, 4);
  for (int16_t s : clip.Samples()) Put(out, static_cast<uint16_t>(s), 2);
}

}  // namespace

int main(int argc, char** argv) {
  // An option where the folder should be is a call for help, not a folder to write into.
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: listen OUT_DIR [SOUND...]\n");
    return argc < 2 ? 2 : 0;
  }
  ostov::Resources& resources = ostov::Resources::Shared();
  resources.SetRoot(ostov::Engine::ContentRoot());
  ostov::RegisterSoundResources(resources);
  std::vector<std::string> names(argv + 2, argv + argc);
  if (names.empty())
    for (const auto& e : std::filesystem::recursive_directory_iterator(resources.Root() / "sounds"))
      if (e.path().extension() == ".yaml")
        names.push_back(std::filesystem::relative(e.path(), resources.Root()).replace_extension().generic_string());
  int failed = 0;
  for (const std::string& name : names) {
    const auto clip = ostov::LoadSound(name);
    if (!clip) {
      ++failed;
      continue;
    }
    WriteWav(std::filesystem::path(argv[1]) / (ostov::Resources::Normalize(name) + ".wav"), *clip);
    std::printf("%s  %.2f s\n", name.c_str(), clip->Length());
  }
  return failed == 0 ? 0 : 1;
}
