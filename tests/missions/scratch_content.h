#pragma once
// A content folder of a test's own, with the world's and the missions' components registered, for
// tests that start an engine on scenes they write there.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/scene/registry.h"
#include "engine/world/register.h"
#include "missions/register.h"

namespace talvorek::testing {

// The folder's scenes/ is made; the caller removes the folder.
inline std::filesystem::path ScratchContent(const std::string& name) {
  static const bool registered = [] {
    ostov::RegisterWorld(ostov::TypeRegistry::Shared());
    missions::Register(ostov::TypeRegistry::Shared());
    return true;
  }();
  (void)registered;
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("talvorek-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "scenes");
  return root;
}

}  // namespace talvorek::testing
