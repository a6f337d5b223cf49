#include "engine/content/content.h"

#include <map>

#include "engine/base/log.h"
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

Content::Content(World& world, Resources& resources) : world_(&world), resources_(&resources), reader_(resources) {
  resources.AddKind<DataNode>("scene", "scenes", {".yaml"}, ReadData);
  resources.AddKind<DataNode>("template", "templates", {".yaml"}, ReadData);
  hook_ = world.AddHook(FramePhase::FrameStart, [this](float) { StepLoads(); });
  Registry()[&world] = this;
}

Content::~Content() {
  world_->RemoveHook(hook_);
  auto it = Registry().find(world_);
  if (it != Registry().end() && it->second == this) Registry().erase(it);
}

Content* Content::For(const World& world) {
  auto it = Registry().find(&world);
  return it != Registry().end() ? it->second : nullptr;
}

std::string Content::ShownName(const std::filesystem::path& file) const {
  return "content/" + std::filesystem::relative(file, resources_->Root()).generic_string();
}

// Templates.

std::shared_ptr<const Template> Content::LoadTemplate(const std::string& path) {
  DataNode at;
  at.File = path;
  auto spec = reader_.Template(path, at);
  return std::make_shared<const Template>(Template{path, std::move(spec)});
}

Object& Content::Instantiate(const Template& what, Object* parent) {
  Scene& scene = parent != nullptr ? parent->GetScene() : world_->ActiveScene();
  Builder builder(*world_, *resources_, ground_);
  return *builder.Build(scene, parent, {*what.Spec}).front();
}

Object& Content::Instantiate(const Template& what, const Vec3& position, const Quat& rotation, Object* parent) {
  Object& made = Instantiate(what, parent);
  made.SetPosition(position);
  made.SetRotation(rotation);
  return made;
}

std::shared_ptr<TemplateLoad> Content::LoadTemplateAsync(const std::string& path) {
  auto load = std::make_shared<TemplateLoad>();
  load->path_ = path;
  loads_.push_back(load);
  return load;
}

std::shared_ptr<TemplateLoad> Content::LoadPackageTemplate(const std::string& key) {
  auto load = std::make_shared<TemplateLoad>();
  try {
    load->path_ = PackagePath(key);
  } catch (const std::exception& e) {
    load->path_.clear();
    load->Error = e.what();
  }
  loads_.push_back(load);
  return load;
}

void Content::StepTemplate(TemplateLoad& load) {
  if (!load.Error.empty()) return Fail(load, load.Error, false);
  if (!load.started_) {
    load.started_ = true;
    load.Progress = 0.5F;
    return;
  }
  try {
    load.Result = LoadTemplate(load.path_);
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
  const auto file = resources_->Resolve(name, "scene");
  if (file)
    load->file_ = file->string();
  else
    load->Error = "no scene " + name;
  loads_.push_back(load);
  return load;
}

std::shared_ptr<SceneLoad> Content::LoadPackageScene(const std::string& key, LoadMode mode, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>();
  load->Name = key;
  load->Mode = mode;
  load->AllowActivation = allowActivation;
  try {
    const auto file = resources_->Resolve(PackagePath(key), "scene");
    if (!file) throw std::runtime_error("the content package " + key + " has no file");
    load->file_ = file->string();
  } catch (const std::exception& e) {
    load->Error = e.what();
  }
  load->logFailure_ = false;
  loads_.push_back(load);
  return load;
}

Scene& Content::LoadScene(const std::string& name, LoadMode mode) {
  auto load = LoadSceneAsync(name, mode, true);
  std::erase(loads_, load);
  load->logFailure_ = false;
  while (!load->Done()) StepScene(*load);
  if (load->Status == LoadStatus::Failed) throw std::runtime_error(load->Error);
  return *load->Result.Get();
}

void Content::StepScene(SceneLoad& load) {
  if (!load.Error.empty()) return Fail(load, load.Error, load.logFailure_);
  try {
    if (!load.read_) {
      load.data_ = LoadData(load.file_, ShownName(load.file_));
      if (!SpecReader::IsScene(load.data_)) throw ContentError(load.data_, "not a scene: it lists no objects");
      load.spec_.Name = load.data_["name"].String(std::filesystem::path(load.file_).stem().string());
      load.spec_.File = load.data_.File;
      load.read_ = true;
      load.Progress = 0.1F;
      return;
    }
    const auto& entries = load.data_["objects"].Items;
    for (int i = 0; i < EntriesPerFrame && load.next_ < entries.size(); ++i, ++load.next_)
      for (ObjectSpec& spec : reader_.Entry(entries[load.next_])) load.spec_.Objects.push_back(std::move(spec));
    load.Progress =
        entries.empty() ? 0.9F : 0.1F + 0.8F * static_cast<float>(load.next_) / static_cast<float>(entries.size());
    if (load.next_ < entries.size() || !load.AllowActivation) return;
    Activate(load);
  } catch (const std::exception& e) {
    Fail(load, e.what(), true);
  }
}

void Content::Activate(SceneLoad& load) {
  if (load.Mode == LoadMode::Single)
    for (int i = 0; i < world_->SceneCount(); ++i) world_->UnloadScene(world_->SceneAt(i));
  Scene& scene = world_->CreateScene(load.spec_.Name);
  world_->SetActiveScene(scene);
  try {
    Builder builder(*world_, *resources_, ground_);
    builder.Build(scene, nullptr, load.spec_.Objects);
  } catch (...) {
    world_->UnloadScene(scene);
    throw;
  }
  load.Result = Handle<Scene>(scene);
  load.Progress = 1;
  load.Status = LoadStatus::Succeeded;
  load.spec_ = SceneSpec();
  load.data_ = DataNode();
}

std::shared_ptr<ContentLoad> Content::UnloadScene(Scene& scene) {
  world_->UnloadScene(scene);
  auto load = std::make_shared<ContentLoad>();
  waits_.emplace_back(load, static_cast<int>(world_->Clock().FrameCount));
  return load;
}

std::shared_ptr<ContentLoad> Content::UnloadUnusedResources() {
  resources_->UnloadUnused();
  auto load = std::make_shared<ContentLoad>();
  load->Progress = 0.5F;
  waits_.emplace_back(load, static_cast<int>(world_->Clock().FrameCount));
  return load;
}

void Content::Fail(ContentLoad& load, const std::string& message, bool isError) {
  load.Status = LoadStatus::Failed;
  load.Error = message;
  if (!load.logFailure_) return;
  if (isError)
    Log::Error("{}", message);
  else
    Log::Warning("{}", message);
}

void Content::StepLoads() {
  for (auto& [load, frame] : waits_)
    if (world_->Clock().FrameCount > frame) {
      load->Progress = 1;
      load->Status = LoadStatus::Succeeded;
    }
  std::erase_if(waits_, [](const auto& w) { return w.first->Done(); });
  const auto loads = loads_;
  for (const auto& load : loads) {
    if (auto* scene = dynamic_cast<SceneLoad*>(load.get()))
      StepScene(*scene);
    else if (auto* templ = dynamic_cast<TemplateLoad*>(load.get()))
      StepTemplate(*templ);
  }
  std::erase_if(loads_, [](const auto& l) { return l->Done(); });
}

// Packages.

const DataNode& Content::Config() {
  if (!config_) {
    config_ = std::make_unique<DataNode>();
    if (const auto file = resources_->ResolveFile("config.yaml")) *config_ = LoadData(*file, "content/config.yaml");
  }
  return *config_;
}

std::string Content::PackagePath(const std::string& key) {
  const DataNode* entry = Config()["packages"].Find(key);
  if (entry == nullptr) throw std::runtime_error("no content package " + key);
  const std::string path = Resources::Normalize(entry->String());
  for (const std::string& candidate : {path, path + ".yaml", path + "/" + Resources::Normalize(key) + ".yaml"})
    if (resources_->ResolveFile(candidate)) return candidate;
  throw ContentError(*entry, "the content package " + key + " names " + entry->String() + ", which is missing");
}

// Checks.

void Content::Check(const std::filesystem::path& file) {
  const DataNode data = LoadData(file, ShownName(file));
  Scene& scratch = world_->CreateScene("(check)");
  try {
    Builder builder(*world_, *resources_, ground_);
    if (SpecReader::IsScene(data)) {
      builder.Try(scratch, reader_.Scene(data, file.stem().string()).Objects);
    } else {
      const std::string path = std::filesystem::relative(file, resources_->Root()).generic_string();
      builder.Try(scratch, {*reader_.Template(path, data)});
    }
  } catch (...) {
    world_->UnloadScene(scratch);
    throw;
  }
  world_->UnloadScene(scratch);
}

}  // namespace ostov
