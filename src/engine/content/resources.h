#pragma once
// Resources by path below the content folder. A path ignores case and takes either slash;
// an extension may be left out. Render, audio and the interface register the kinds they load
// (meshes, textures, sounds, fonts) with their folder and extensions; a loaded resource is kept
// while anyone holds it, and UnloadUnused lets go of the rest.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ostov {

class Resources {
 public:
  // The process-wide resources that components load from.
  static Resources& Shared();

  // Indexes every file below `root`.
  void SetRoot(const std::filesystem::path& root);
  const std::filesystem::path& Root() const { return _root; }
  // Lower case, '/' between names, no "./", no slash at either end.
  static std::string Normalize(std::string_view path);
  // Files below the root that differ only by case or slash, so that one path names both; the
  // content check reports them.
  const std::vector<std::string>& Clashes() const { return _clashes; }

  // A kind of resource: the folder below the root its paths start in (may be empty, and a path
  // may also name the file from the root), its extensions with the dot, and its loader.
  template <typename T>
  void AddKind(std::string kind, std::string_view folder, std::vector<std::string> extensions,
               std::function<std::shared_ptr<T>(const std::filesystem::path&)> load) {
    AddKind(Kind{
        std::move(kind), Normalize(folder), std::move(extensions), typeid(T),
        [load = std::move(load)](const std::filesystem::path& p) { return std::static_pointer_cast<void>(load(p)); }});
  }
  bool HasKind(std::string_view kind) const { return FindKind(kind) != nullptr; }

  // The file a path names as a resource of `kind`; nullopt when there is none.
  std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view kind) const;
  // Any file below the root, by path with its extension.
  std::optional<std::filesystem::path> ResolveFile(std::string_view path) const;
  bool Exists(std::string_view path, std::string_view kind) const { return Resolve(path, kind).has_value(); }

  // Loads (or finds loaded) a resource; null when there is no such file. A loader's exception
  // passes to the caller.
  template <typename T>
  std::shared_ptr<T> Load(std::string_view path, std::string_view kind) {
    const Kind* k = FindKind(kind);
    if (k == nullptr || k->Type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(LoadRaw(path, *k));
  }
  // The same, trying every kind that loads a T.
  template <typename T>
  std::shared_ptr<T> Load(std::string_view path) {
    for (const Kind& k : _kinds)
      if (k.Type == std::type_index(typeid(T)))
        if (auto out = LoadRaw(path, k)) return std::static_pointer_cast<T>(out);
    return nullptr;
  }

  // Takes a resource made elsewhere (on another thread, say) as what `path` loads, unless the
  // path is already loaded; false when it was, or when no such file exists.
  template <typename T>
  bool Adopt(std::string_view path, std::string_view kind, std::shared_ptr<T> resource) {
    const Kind* k = FindKind(kind);
    if (k == nullptr || k->Type != std::type_index(typeid(T)) || resource == nullptr) return false;
    return AdoptRaw(path, *k, std::static_pointer_cast<void>(std::move(resource)));
  }

  // Drops loaded resources that nobody holds any more; returns how many went.
  int UnloadUnused();
  int LoadedCount() const { return static_cast<int>(_cache.size()); }

 private:
  struct Kind {
    std::string Name;
    std::string Folder;
    std::vector<std::string> Extensions;
    std::type_index Type;
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> Load;
  };
  void AddKind(Kind kind);
  const Kind* FindKind(std::string_view kind) const;
  std::shared_ptr<void> LoadRaw(std::string_view path, const Kind& kind);
  bool AdoptRaw(std::string_view path, const Kind& kind, std::shared_ptr<void> resource);

  std::filesystem::path _root;
  std::map<std::string, std::filesystem::path> _index;  // normalised path from the root -> file
  std::vector<std::string> _clashes;
  std::vector<Kind> _kinds;
  std::map<std::string, std::shared_ptr<void>> _cache;  // "kind:normalised file" -> resource
};

}  // namespace ostov
