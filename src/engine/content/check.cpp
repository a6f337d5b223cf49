/*
 * Collects the faults of content files instead of stopping at the first. Each file goes one of
 * three ways by its normalized path: scenes and templates are built by Content::Check, config.yaml
 * has its packages resolved, and the rest are parsed and given to the check registered for their
 * top folder. One World and one Content serve all files, with a step after each to clear what it
 * left.
 */
#include "engine/content/check.h"

#include <algorithm>
#include <map>

#include "engine/content/content.h"
#include "engine/content/resources.h"

namespace ostov {

namespace {

std::map<std::string, std::function<void(const DataNode&, Content&)>>& Checks() {
  // Made on first use, so checks may be registered during static initialization in any order.
  static std::map<std::string, std::function<void(const DataNode&, Content&)>> checks;
  return checks;
}

}  // namespace

void AddContentCheck(const std::string& folder, std::function<void(const DataNode& file, Content& content)> check) {
  // A second check for the same folder replaces the first.
  Checks()[Resources::Normalize(folder)] = std::move(check);
}

std::vector<std::string> CheckContent(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file() && Resources::Normalize(it->path().extension().string()) == ".yaml")
      files.push_back(it->path());
  // The order of a directory walk is unspecified; sorting keeps the list of faults the same from
  // run to run.
  std::sort(files.begin(), files.end());
  return CheckContent(root, files);
}

std::vector<std::string> CheckContent(const std::filesystem::path& root,
                                      const std::vector<std::filesystem::path>& files) {
  std::vector<std::string> faults;
  Resources& resources = Resources::Shared();
  resources.SetRoot(root);
  for (const std::string& clash : resources.Clashes())
    faults.push_back("content: " + clash + " have one path; give them names that differ by more than case");
  World world;
  Content content(world, resources);
  for (const auto& file : files) {
    const std::string inRoot = std::filesystem::relative(file, root).generic_string();
    // Messages show the name as it is on disk, while comparisons below use the normalized one.
    const std::string shown = "content/" + inRoot;
    const std::string relative = Resources::Normalize(inRoot);
    // A file directly in the root has no slash, so its folder is its whole name, which matches
    // neither "scenes" nor "templates".
    const std::string folder = relative.substr(0, relative.find('/'));
    try {
      if (folder == "scenes" || folder == "templates") {
        content.Check(file);
      } else if (relative == "config.yaml") {
        const DataNode& config = content.Config();
        for (const auto& [key, value] : config["packages"].Entries) {
          // Throws when a package names no file, which ends this loop: config.yaml yields at most
          // one fault per run.
          const std::string path = content.PackagePath(key);
          // Scenes and templates are only resolved here; the branch above builds them when they
          // are among the files. The result can be dereferenced, as PackagePath returns only paths
          // that resolve.
          if (path.rfind("scenes/", 0) != 0 && path.rfind("templates/", 0) != 0)
            content.Check(*resources.ResolveFile(path));
        }
      } else {
        const DataNode data = LoadData(file, shown);
        auto check = Checks().find(folder);
        if (check != Checks().end()) check->second(data, content);
      }
    } catch (const std::exception& e) {
      // A file can break what it builds on (a template whose name another one's links expect):
      // the fault then lies in the other file, so say which file's check met it.
      std::string fault = e.what();
      if (fault.find(shown + ":") == std::string::npos) fault.insert(0, shown + ":1: in what it builds on or loads: ");
      faults.push_back(std::move(fault));
    }
    world.Step(0);  // lets the scratch scenes go
  }
  return faults;
}

}  // namespace ostov
