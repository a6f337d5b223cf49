#pragma once
// For the tests that read the project's own code: every C++ file below some folders of the
// source tree, with its text.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

namespace ostov {

// Calls `visit(path, text)` for each .cpp and .h file below root/folder, for every folder given;
// returns how many it read.
template <typename Visit>
int ForEachSourceFile(const std::filesystem::path& root, std::initializer_list<const char*> folders, Visit visit) {
  int files = 0;
  for (const char* folder : folders)
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      ++files;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      visit(entry.path(), text.str());
    }
  return files;
}

}  // namespace ostov
