#pragma once
// Checks every YAML file under the content folder: scenes and templates are built without
// waking anything, the packages of config.yaml must name files, and the files of other folders
// go to the check their owner registered (or are only read). Every fault names file and line.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/data.h"

namespace ostov {

class Content;

// A check for the YAML files below `folder` (relative to the content root, e.g. "timelines");
// it throws ContentError for a fault.
void AddContentCheck(const std::string& folder, std::function<void(const DataNode& file, Content& content)> check);

// Faults found, one "file:line: message" each; empty when all is well. Uses the shared resources
// (rooted at `root`), so the resource kinds registered by then are known.
std::vector<std::string> CheckContent(const std::filesystem::path& root);
// The same for the given files below `root` alone.
std::vector<std::string> CheckContent(const std::filesystem::path& root,
                                      const std::vector<std::filesystem::path>& files);

}  // namespace ostov
