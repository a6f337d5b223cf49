/*
 * Presents the engine's content loads to the scene switch as small operation objects. Each
 * asynchronous request wraps the engine's shared load, and its state is read from that load at
 * every poll, so nothing here has to be updated. Scene loads are requested with activation held
 * back and go live only after AllowActivation or Activate. The two direct calls, LoadScene and
 * CreateService, log standard exceptions instead of passing them on.
 */
#include "core/scenes/world_scene_backend.h"

#include <exception>
#include <utility>

#include "engine/base/log.h"
#include "engine/content/content.h"

namespace talvorek {

namespace {
// A content load as the switch watches it.
template <typename Base, typename Load>
class Watched : public Base {
 public:
  explicit Watched(std::shared_ptr<Load> load) : _load(std::move(load)) {}
  // A null load reads as done, at progress 1 and failed, so a caller that polls until done ends
  // with a failure instead of waiting forever.
  bool IsDone() const override { return _load == nullptr || _load->Done(); }
  float Progress() const override { return _load != nullptr ? _load->Progress : 1; }
  bool Failed() const override { return _load == nullptr || _load->Status == ostov::LoadStatus::Failed; }

 protected:
  std::shared_ptr<Load> _load;
};

class TemplateOperation : public Watched<ITemplateLoad, ostov::TemplateLoad> {
 public:
  using Watched::Watched;
  TemplateRef Result() const override {
    // Null while the load still runs as well as after it failed; Failed tells the two apart.
    return _load != nullptr && _load->Status == ostov::LoadStatus::Succeeded ? _load->Result : nullptr;
  }
};

class SceneOperation : public Watched<ISceneLoad, ostov::SceneLoad> {
 public:
  using Watched::Watched;
  void AllowActivation() override {
    if (_load) _load->AllowActivation = true;
  }
};

class PlainOperation : public Watched<ILoadOperation, ostov::ContentLoad> {
 public:
  using Watched::Watched;
};

// A package scene read but held back: its data is in once it waits at nine tenths, which is
// when the switch counts it as loaded and activates it.
class PackageScene : public IContentSceneLoad {
 public:
  PackageScene(ostov::Content& content, std::shared_ptr<ostov::SceneLoad> load)
      : _content(&content), _load(std::move(load)) {}
  // Done has two meanings here. At progress 0.9 with activation held, Waiting makes it true; once
  // Activate sets the flag, Waiting turns false and this is false again until the engine finishes
  // the load.
  bool IsDone() const override { return _load->Done() || Waiting(); }
  float Progress() const override { return _load->Progress; }
  bool Failed() const override { return _load->Status == ostov::LoadStatus::Failed; }
  // A scene held at nine tenths already counts as succeeded, before it is activated.
  bool Succeeded() const override { return !Failed() && IsDone(); }
  std::unique_ptr<ILoadOperation> Activate() override {
    _load->AllowActivation = true;
    // The new operation shares the same load, so it follows the rest of the activation and not a
    // second load.
    return std::make_unique<SceneOperation>(_load);
  }
  std::unique_ptr<ILoadOperation> Unload() override {
    // Until the load has a scene as its result there is nothing to unload; callers must be ready
    // for null.
    if (_load->Result == nullptr) return nullptr;
    return std::make_unique<PlainOperation>(_content->UnloadScene(*_load->Result));
  }

 private:
  bool Waiting() const { return !_load->AllowActivation && _load->Progress >= 0.9F; }
  ostov::Content* _content;
  std::shared_ptr<ostov::SceneLoad> _load;
};
}  // namespace

std::string WorldSceneBackend::ActiveSceneName() const {
  const auto& world = _content->GetWorld();
  // ActiveScene is asked for only when the world holds a scene; an empty world gives an empty
  // name.
  return world.SceneCount() > 0 ? world.ActiveScene().Name() : std::string();
}

std::unique_ptr<ISceneLoad> WorldSceneBackend::LoadSceneAsync(const std::string& name) {
  return std::make_unique<SceneOperation>(_content->LoadSceneAsync(name, ostov::LoadMode::Single, false));
}

void WorldSceneBackend::LoadScene(const std::string& name) {
  try {
    _content->LoadScene(name);
  } catch (const std::exception& e) {
    // The caller gets a normal return after a failure too; the log entry is the only sign of it
    // from here.
    ostov::Log::Error("The scene \"{}\" cannot be loaded: {}", name, e.what());
  }
}

std::unique_ptr<ITemplateLoad> WorldSceneBackend::LoadContentTemplate(const std::string& key) {
  return std::make_unique<TemplateOperation>(_content->LoadPackageTemplate(key));
}

std::shared_ptr<IContentSceneLoad> WorldSceneBackend::LoadContentScene(const std::string& key) {
  return std::make_shared<PackageScene>(*_content, _content->LoadPackageScene(key, ostov::LoadMode::Single, false));
}

std::unique_ptr<ITemplateLoad> WorldSceneBackend::LoadResourceAsync(const std::string& path) {
  return std::make_unique<TemplateOperation>(_content->LoadTemplateAsync(path));
}

std::unique_ptr<ILoadOperation> WorldSceneBackend::UnloadUnusedResources() {
  return std::make_unique<PlainOperation>(_content->UnloadUnusedResources());
}

void WorldSceneBackend::CreateService(const std::string& templatePath) {
  try {
    _content->Instantiate(templatePath);
  } catch (const std::exception& e) {
    ostov::Log::Error("The scene service cannot be made: {}", e.what());
  }
}

}  // namespace talvorek
