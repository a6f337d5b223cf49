#pragma once
// Content: scenes and templates from YAML files, loaded by name or by package key.
//
// Scenes live in content/scenes/NAME.yaml and templates in content/templates/, addressed by
// their path below it ("Props/Crate"). Packages are keys that content/config.yaml maps to a
// scene or template file (or a folder holding one) under `packages:`.
//
// Loads run over frames with real progress: reading and resolving the file's entries takes
// progress up to 0.9; a held-back scene load then waits at 0.9 until its activation is allowed,
// and activating builds its objects and brings progress to 1.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/builder.h"
#include "engine/content/spec.h"
#include "engine/scene/world.h"

namespace ostov {

class Resources;

enum class LoadStatus { Running, Succeeded, Failed };
enum class LoadMode { Single, Additive };

// A template ready to instantiate.
struct Template {
  std::string Path;
  std::shared_ptr<const ObjectSpec> Spec;
};

class ContentLoad {
 public:
  virtual ~ContentLoad() = default;
  float Progress = 0;  // 0..1
  LoadStatus Status = LoadStatus::Running;
  std::string Error;  // why it failed; empty otherwise
  bool Done() const { return Status != LoadStatus::Running; }

 private:
  friend class Content;
  bool _logFailure = true;
};

class SceneLoad : public ContentLoad {
 public:
  bool AllowActivation = true;
  std::string Name;
  LoadMode Mode = LoadMode::Single;
  Handle<Scene> Result;  // the activated scene; empty again once it is unloaded

 private:
  friend class Content;
  std::string _file;
  DataNode _data;
  SceneSpec _spec;
  size_t _next = 0;
  bool _read = false;
};

class TemplateLoad : public ContentLoad {
 public:
  std::shared_ptr<const Template> Result;

 private:
  friend class Content;
  std::string _path;
  bool _started = false;
};

class Content {
 public:
  // Registers the "scene" and "template" resource kinds and steps loads at each frame's start.
  Content(World& world, Resources& resources);
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;
  ~Content();

  // The content that loads into `world`, or null.
  static Content* For(const World& world);

  World& GetWorld() const { return *_world; }
  Resources& GetResources() const { return *_resources; }
  void SetGroundHeight(GroundHeight ground) { _ground = std::move(ground); }
  float GroundAt(float x, float z) const { return _ground ? _ground(x, z) : 0.0F; }

  // Templates. Loading throws ContentError naming file and line.
  std::shared_ptr<const Template> LoadTemplate(const std::string& path);
  Object& Instantiate(const Template& what, Object* parent = nullptr);
  // The same, placed at a world position and rotation.
  Object& Instantiate(const Template& what, const Vec3& position, const Quat& rotation, Object* parent = nullptr);
  Object& Instantiate(const std::string& path, Object* parent = nullptr) {
    return Instantiate(*LoadTemplate(path), parent);
  }
  std::shared_ptr<TemplateLoad> LoadTemplateAsync(const std::string& path);

  // Scenes by name. A single load replaces every loaded scene at the end of its frame; the
  // persistent scene stays.
  Scene& LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single,
                                            bool allowActivation = true);
  // Unloads at the end of the frame; the returned load is done once the scene has gone.
  std::shared_ptr<ContentLoad> UnloadScene(Scene& scene);
  // Lets go of resources nobody holds any more; done the next frame.
  std::shared_ptr<ContentLoad> UnloadUnusedResources();

  // Packages by key. A key that is unknown, or whose file is missing or wrong, fails the load with
  // a message and a warning in the log.
  std::shared_ptr<SceneLoad> LoadPackageScene(const std::string& key, LoadMode mode = LoadMode::Single,
                                              bool allowActivation = true);
  std::shared_ptr<TemplateLoad> LoadPackageTemplate(const std::string& key);
  // The content's config.yaml (a null node when there is none).
  const DataNode& Config();
  // The file a package key names, as a path below the content folder; throws when the key is
  // unknown or its file is missing.
  std::string PackagePath(const std::string& key);

  // Builds a scene file or template file into a scratch scene of this world and takes it down
  // again without waking anything; throws ContentError at the first fault.
  void Check(const std::filesystem::path& file);

  // Entries read per frame while a scene loads.
  int EntriesPerFrame = 16;

 private:
  void StepLoads();
  void StepScene(SceneLoad& load);
  void StepTemplate(TemplateLoad& load);
  void Activate(SceneLoad& load);
  void Fail(ContentLoad& load, const std::string& message, bool isError);
  std::string ShownName(const std::filesystem::path& file) const;

  World* _world;
  Resources* _resources;
  SpecReader _reader;
  GroundHeight _ground;
  int _hook = 0;
  std::vector<std::shared_ptr<ContentLoad>> _loads;
  std::vector<std::pair<std::shared_ptr<ContentLoad>, int>> _waits;  // done after a frame count
  // The unload of unused resources that waits for the frame's destructions to let go of theirs.
  std::shared_ptr<ContentLoad> _releasing;
  std::unique_ptr<DataNode> _config;
};

}  // namespace ostov
