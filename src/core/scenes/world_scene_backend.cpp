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
  explicit Watched(std::shared_ptr<Load> load) : load_(std::move(load)) {}
  bool IsDone() const override { return load_ == nullptr || load_->Done(); }
  float Progress() const override { return load_ != nullptr ? load_->Progress : 1; }
  bool Failed() const override { return load_ == nullptr || load_->Status == ostov::LoadStatus::Failed; }

 protected:
  std::shared_ptr<Load> load_;
};

class TemplateOperation : public Watched<ITemplateLoad, ostov::TemplateLoad> {
 public:
  using Watched::Watched;
  TemplateRef Result() const override {
    return load_ != nullptr && load_->Status == ostov::LoadStatus::Succeeded ? load_->Result : nullptr;
  }
};

class SceneOperation : public Watched<ISceneLoad, ostov::SceneLoad> {
 public:
  using Watched::Watched;
  void AllowActivation() override {
    if (load_) load_->AllowActivation = true;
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
      : content_(&content), load_(std::move(load)) {}
  bool IsDone() const override { return load_->Done() || Waiting(); }
  float Progress() const override { return load_->Progress; }
  bool Failed() const override { return load_->Status == ostov::LoadStatus::Failed; }
  bool Succeeded() const override { return !Failed() && IsDone(); }
  std::unique_ptr<ILoadOperation> Activate() override {
    load_->AllowActivation = true;
    return std::make_unique<SceneOperation>(load_);
  }
  std::unique_ptr<ILoadOperation> Unload() override {
    if (load_->Result == nullptr) return nullptr;
    return std::make_unique<PlainOperation>(content_->UnloadScene(*load_->Result));
  }

 private:
  bool Waiting() const { return !load_->AllowActivation && load_->Progress >= 0.9F; }
  ostov::Content* content_;
  std::shared_ptr<ostov::SceneLoad> load_;
};
}  // namespace

std::string WorldSceneBackend::ActiveSceneName() const {
  const auto& world = content_->GetWorld();
  return world.SceneCount() > 0 ? world.ActiveScene().Name() : std::string();
}

std::unique_ptr<ISceneLoad> WorldSceneBackend::LoadSceneAsync(const std::string& name) {
  return std::make_unique<SceneOperation>(content_->LoadSceneAsync(name, ostov::LoadMode::Single, false));
}

void WorldSceneBackend::LoadScene(const std::string& name) {
  try {
    content_->LoadScene(name);
  } catch (const std::exception& e) {
    ostov::Log::Error("The scene \"{}\" cannot be loaded: {}", name, e.what());
  }
}

std::unique_ptr<ITemplateLoad> WorldSceneBackend::LoadContentTemplate(const std::string& key) {
  return std::make_unique<TemplateOperation>(content_->LoadPackageTemplate(key));
}

std::shared_ptr<IContentSceneLoad> WorldSceneBackend::LoadContentScene(const std::string& key) {
  return std::make_shared<PackageScene>(*content_, content_->LoadPackageScene(key, ostov::LoadMode::Single, false));
}

std::unique_ptr<ITemplateLoad> WorldSceneBackend::LoadResourceAsync(const std::string& path) {
  return std::make_unique<TemplateOperation>(content_->LoadTemplateAsync(path));
}

std::unique_ptr<ILoadOperation> WorldSceneBackend::UnloadUnusedResources() {
  return std::make_unique<PlainOperation>(content_->UnloadUnusedResources());
}

void WorldSceneBackend::CreateService(const std::string& templatePath) {
  try {
    content_->Instantiate(templatePath);
  } catch (const std::exception& e) {
    ostov::Log::Error("The scene service cannot be made: {}", e.what());
  }
}

}  // namespace talvorek
