#include "engine/content/resources.h"

#include <algorithm>

namespace ostov {

Resources& Resources::Shared() {
  static Resources resources;
  return resources;
}

std::string Resources::Normalize(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '/' && (out.empty() || out.back() == '/')) continue;
    out.push_back(c);
  }
  while (out.rfind("./", 0) == 0) out.erase(0, 2);
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

void Resources::SetRoot(const std::filesystem::path& root) {
  _root = root;
  _index.clear();
  _cache.clear();
  _clashes.clear();
  // The folder may change while it is read (a file removed half way): what is gone by the time
  // it is looked at is left out, and each name is worked out from the listing alone.
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    std::error_code gone;
    if (!it->is_regular_file(gone)) continue;
    const std::string relative = it->path().lexically_relative(root).generic_string();
    auto [place, added] = _index.emplace(Normalize(relative), it->path());
    if (!added) {
      // Which one a path would open depends on the order the folder lists them in.
      _clashes.push_back(place->second.lexically_relative(root).generic_string() + " and " + relative);
      place->second = std::min(place->second, it->path());
    }
  }
  std::sort(_clashes.begin(), _clashes.end());
}

void Resources::AddKind(Kind kind) {
  for (Kind& k : _kinds)
    if (k.Name == kind.Name) {
      k = std::move(kind);
      return;
    }
  _kinds.push_back(std::move(kind));
}

const Resources::Kind* Resources::FindKind(std::string_view kind) const {
  for (const Kind& k : _kinds)
    if (k.Name == kind) return &k;
  return nullptr;
}

std::optional<std::filesystem::path> Resources::ResolveFile(std::string_view path) const {
  auto it = _index.find(Normalize(path));
  if (it == _index.end()) return std::nullopt;
  return it->second;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view kind) const {
  const Kind* k = FindKind(kind);
  if (k == nullptr) return std::nullopt;
  const std::string name = Normalize(path);
  if (name.empty()) return std::nullopt;
  std::vector<std::string> bases{name};
  if (!k->Folder.empty()) bases.insert(bases.begin(), k->Folder + "/" + name);
  for (const std::string& base : bases) {
    for (const std::string& ext : k->Extensions) {
      const std::string lowerExt = Normalize(ext);
      const bool hasExt =
          base.size() > lowerExt.size() && base.compare(base.size() - lowerExt.size(), lowerExt.size(), lowerExt) == 0;
      auto it = _index.find(hasExt ? base : base + lowerExt);
      if (it != _index.end()) return it->second;
    }
  }
  // A file of the machine's own, outside the content, named by its whole path: the player's
  // picture, say. Content names its resources from the root, so they are found above first.
  const std::filesystem::path own{std::string(path)};
  std::error_code error;
  if (own.is_absolute() && std::filesystem::is_regular_file(own, error)) return own;
  return std::nullopt;
}

std::shared_ptr<void> Resources::LoadRaw(std::string_view path, const Kind& kind) {
  const auto file = Resolve(path, kind.Name);
  if (!file) return nullptr;
  const std::string key = kind.Name + ":" + file->generic_string();
  auto it = _cache.find(key);
  if (it != _cache.end()) return it->second;
  auto loaded = kind.Load(*file);
  if (loaded) _cache[key] = loaded;
  return loaded;
}

bool Resources::AdoptRaw(std::string_view path, const Kind& kind, std::shared_ptr<void> resource) {
  const auto file = Resolve(path, kind.Name);
  if (!file) return false;
  return _cache.emplace(kind.Name + ":" + file->generic_string(), std::move(resource)).second;
}

int Resources::UnloadUnused() {
  const size_t before = _cache.size();
  std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
  return static_cast<int>(before - _cache.size());
}

}  // namespace ostov
