/*
 * Loads scenes and templates from YAML and puts them into a World. Asynchronous loads are handles
 * queued in _loads; a hook at the start of each frame runs StepLoads, which moves every one on by
 * a step until it succeeds or fails. All the work happens on the thread that steps the world.
 * Requests that merely wait for a frame to pass sit in _waits. Direct calls such as LoadScene and
 * Instantiate do their work before returning and report a fault by throwing.
 */
#include "engine/content/content.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/content/resources.h"

namespace ostov {

namespace {

std::map<const World*, Content*>& Registry() {
  static std::map<const World*, Content*> contents;
  return contents;
}

std::shared_ptr<DataNode> ReadData(const std::filesystem::path& file) {
  return std::make_shared<DataNode>(LoadData(file));
}

}  // namespace

Content::Content(World& world, Resources& resources) : _world(&world), _resources(&resources), _reader(resources) {
  resources.AddKind<DataNode>("scene", "scenes", {".yaml"}, ReadData);
  resources.AddKind<DataNode>("template", "templates", {".yaml"}, ReadData);
  // The hook captures this, so the destructor has to remove it.
  _hook = world.AddHook(FramePhase::FrameStart, [this](float) { StepLoads(); });
  Registry()[&world] = this;
}

Content::~Content() {
  _world->RemoveHook(_hook);
  auto it = Registry().find(_world);
  // A later Content for the same world takes over the entry; only the one still registered may
  // erase it.
  if (it != Registry().end() && it->second == this) Registry().erase(it);
}

Content* Content::For(const World& world) {
  auto it = Registry().find(&world);
  return it != Registry().end() ? it->second : nullptr;
}

std::string Content::ShownName(const std::filesystem::path& file) const {
  return "content/" + std::filesystem::relative(file, _resources->Root()).generic_string();
}

// Templates.

std::shared_ptr<const Template> Content::LoadTemplate(const std::string& path) {
  // No YAML node refers to this template, so a node with just a file name gives errors a place to
  // point at.
  DataNode at;
  at.File = path;
  auto spec = _reader.Template(path, at);
  return std::make_shared<const Template>(Template{path, std::move(spec)});
}

Object& Content::Instantiate(const Template& what, Object* parent) {
  Scene& scene = parent != nullptr ? parent->GetScene() : _world->ActiveScene();
  Builder builder(*_world, *_resources, _ground);
  // One spec makes one root, so front() exists. The temporary list lives until the end of this
  // statement, which covers the time the builder points into it.
  return *builder.Build(scene, parent, {*what.Spec}).front();
}

// The pose is set after the build, so a component that reads its position while waking sees the
// one from the template.
Object& Content::Instantiate(const Template& what, const Vec3& position, const Quat& rotation, Object* parent) {
  Object& made = Instantiate(what, parent);
  made.SetPosition(position);
  made.SetRotation(rotation);
  return made;
}

std::shared_ptr<TemplateLoad> Content::LoadTemplateAsync(const std::string& path) {
  auto load = std::make_shared<TemplateLoad>();
  load->_path = path;
  _loads.push_back(load);
  return load;
}

std::shared_ptr<TemplateLoad> Content::LoadPackageTemplate(const std::string& key) {
  auto load = std::make_shared<TemplateLoad>();
  try {
    load->_path = PackagePath(key);
  } catch (const std::exception& e) {
    load->_path.clear();
    // The error is kept in the handle and not thrown: the next step marks the load failed, so the
    // caller meets a bad key the same way as a bad file.
    load->Error = e.what();
  }
  _loads.push_back(load);
  return load;
}

void Content::StepTemplate(TemplateLoad& load) {
  if (!load.Error.empty()) return Fail(load, load.Error, false);
  // The first step only reports half progress; the second reads and resolves the whole template at
  // once.
  if (!load._started) {
    load._started = true;
    load.Progress = 0.5F;
    return;
  }
  try {
    load.Result = LoadTemplate(load._path);
    load.Progress = 1;
    load.Status = LoadStatus::Succeeded;
  } catch (const std::exception& e) {
    Fail(load, e.what(), false);
  }
}

// Scenes.

std::shared_ptr<SceneLoad> Content::LoadSceneAsync(const std::string& name, LoadMode mode, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>();
  load->Name = name;
  load->Mode = mode;
  load->AllowActivation = allowActivation;
  const auto file = _resources->Resolve(name, "scene");
  if (file)
    load->_file = file->string();
  else
    load->Error = "no scene " + name;
  _loads.push_back(load);
  return load;
}

std::shared_ptr<SceneLoad> Content::LoadPackageScene(const std::string& key, LoadMode mode, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>();
  load->Name = key;
  load->Mode = mode;
  load->AllowActivation = allowActivation;
  try {
    const auto file = _resources->Resolve(PackagePath(key), "scene");
    if (!file) throw std::runtime_error("the content package " + key + " has no file");
    load->_file = file->string();
  } catch (const std::exception& e) {
    load->Error = e.what();
  }
  // The failure is left to whoever holds the handle, through Status and Error, and is not logged.
  load->_logFailure = false;
  _loads.push_back(load);
  return load;
}

Scene& Content::LoadScene(const std::string& name, LoadMode mode) {
  auto load = LoadSceneAsync(name, mode, true);
  // LoadSceneAsync queued the load, but it is run to its end here, so a frame step must not pick
  // it up as well.
  std::erase(_loads, load);
  // The failure is thrown below, so logging it too would report it twice.
  load->_logFailure = false;
  while (!load->Done()) StepScene(*load);
  if (load->Status == LoadStatus::Failed) throw std::runtime_error(load->Error);
  return *load->Result.Get();
}

// One step of a scene load: first the file is parsed, then its entries are resolved a few per
// step, then the scene is built in a single step. Progress reaches 0.1 after parsing and 0.9 when
// all entries are resolved.
void Content::StepScene(SceneLoad& load) {
  if (!load.Error.empty()) return Fail(load, load.Error, load._logFailure);
  try {
    if (!load._read) {
      load._data = LoadData(load._file, ShownName(load._file));
      if (!SpecReader::IsScene(load._data)) throw ContentError(load._data, "not a scene: it lists no objects");
      load._spec.Name = load._data["name"].String(std::filesystem::path(load._file).stem().string());
      load._spec.File = load._data.File;
      load._read = true;
      load.Progress = 0.1F;
      return;
    }
    const auto& entries = load._data["objects"].Items;
    // Spreads the resolving over frames. With 10 entries and 5 done, progress is 0.1 + 0.8 * 5 /
    // 10 = 0.5.
    for (int i = 0; i < EntriesPerFrame && load._next < entries.size(); ++i, ++load._next)
      for (ObjectSpec& spec : _reader.Entry(entries[load._next])) load._spec.Objects.push_back(std::move(spec));
    load.Progress =
        entries.empty() ? 0.9F : 0.1F + 0.8F * static_cast<float>(load._next) / static_cast<float>(entries.size());
    // A load that may not activate rests here at 0.9. Each later step comes back to this test, so
    // setting AllowActivation lets the next one build the scene.
    if (load._next < entries.size() || !load.AllowActivation) return;
    Activate(load);
  } catch (const std::exception& e) {
    Fail(load, e.what(), true);
  }
}

void Content::Activate(SceneLoad& load) {
  // The old scenes are unloaded before the new one is created, so the loop cannot catch the new
  // one.
  if (load.Mode == LoadMode::Single)
    for (int i = 0; i < _world->SceneCount(); ++i) _world->UnloadScene(_world->SceneAt(i));
  Scene& scene = _world->CreateScene(load._spec.Name);
  // Active before the build, because Instantiate without a parent uses the active scene: what
  // components create while waking then lands in the new scene.
  _world->SetActiveScene(scene);
  try {
    Builder builder(*_world, *_resources, _ground);
    builder.Build(scene, nullptr, load._spec.Objects);
  } catch (...) {
    _world->UnloadScene(scene);
    throw;
  }
  load.Result = Handle<Scene>(scene);
  load.Progress = 1;
  load.Status = LoadStatus::Succeeded;
  // The caller may keep the handle for long, so the parsed data is dropped as soon as the objects
  // exist.
  load._spec = SceneSpec();
  load._data = DataNode();
}

std::shared_ptr<ContentLoad> Content::UnloadScene(Scene& scene) {
  _world->UnloadScene(scene);
  auto load = std::make_shared<ContentLoad>();
  // Finishes at the first step with a higher frame count: asked in frame 120, it is done in 121.
  _waits.emplace_back(load, static_cast<int>(_world->Clock().FrameCount));
  return load;
}

std::shared_ptr<ContentLoad> Content::UnloadUnusedResources() {
  auto load = std::make_shared<ContentLoad>();
  load->Progress = 0.5F;
  _waits.emplace_back(load, static_cast<int>(_world->Clock().FrameCount));
  // A second request in the same frame replaces this one. Both handles still finish, and the
  // release runs once.
  _releasing = load;
  return load;
}

void Content::Fail(ContentLoad& load, const std::string& message, bool isError) {
  load.Status = LoadStatus::Failed;
  load.Error = message;
  // Status and Error are set before this test, so an unlogged failure is still visible on the
  // handle.
  if (!load._logFailure) return;
  if (isError)
    Log::Error("{}", message);
  else
    Log::Warning("{}", message);
}

void Content::StepLoads() {
  for (auto& [load, frame] : _waits)
    if (_world->Clock().FrameCount > frame) {
      load->Progress = 1;
      load->Status = LoadStatus::Succeeded;
    }
  // Erased only after the loop, which must not change the list it walks.
  std::erase_if(_waits, [](const auto& w) { return w.first->Done(); });
  if (_releasing != nullptr && _releasing->Done()) {
    // A scene unloaded in the frame that asked is destroyed at its end, with what it held: only
    // now are its resources unused. What the old scene and the new one's load freed goes back.
    _releasing.reset();
    _resources->UnloadUnused();
    ReturnFreeMemory();
  }
  // Walks a copy, since building a scene runs component code that may queue further loads and so
  // change _loads. Those get their first step in the next frame.
  const auto loads = _loads;
  for (const auto& load : loads) {
    if (auto* scene = dynamic_cast<SceneLoad*>(load.get()))
      StepScene(*scene);
    else if (auto* templ = dynamic_cast<TemplateLoad*>(load.get()))
      StepTemplate(*templ);
  }
  std::erase_if(_loads, [](const auto& l) { return l->Done(); });
}

// Packages.

const DataNode& Content::Config() {
  // Read at the first request and kept from then on; without a config.yaml the node stays empty.
  if (!_config) {
    _config = std::make_unique<DataNode>();
    if (const auto file = _resources->ResolveFile("config.yaml")) *_config = LoadData(*file, "content/config.yaml");
  }
  return *_config;
}

// Finds the file a package stands for, trying the path as written, then with .yaml, then a file
// named after the key in that folder. Key "harbor" with "maps/harbor" tries maps/harbor,
// maps/harbor.yaml and maps/harbor/harbor.yaml.
std::string Content::PackagePath(const std::string& key) {
  const DataNode* entry = Config()["packages"].Find(key);
  if (entry == nullptr) throw std::runtime_error("no content package " + key);
  const std::string path = Resources::Normalize(entry->String());
  for (const std::string& candidate : {path, path + ".yaml", path + "/" + Resources::Normalize(key) + ".yaml"})
    if (_resources->ResolveFile(candidate)) return candidate;
  throw ContentError(*entry, "the content package " + key + " names " + entry->String() + ", which is missing");
}

// Checks.

void Content::Check(const std::filesystem::path& file) {
  const DataNode data = LoadData(file, ShownName(file));
  Scene& scratch = _world->CreateScene("(check)");
  try {
    Builder builder(*_world, *_resources, _ground);
    if (SpecReader::IsScene(data)) {
      builder.Try(scratch, _reader.Scene(data, file.stem().string()).Objects);
    } else {
      const std::string path = std::filesystem::relative(file, _resources->Root()).generic_string();
      builder.Try(scratch, {*_reader.Template(path, data)});
    }
  } catch (...) {
    _world->UnloadScene(scratch);
    throw;
  }
  _world->UnloadScene(scratch);
}

}  // namespace ostov
