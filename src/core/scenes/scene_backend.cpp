/*
 * Keeps the process-wide scene backend in a single slot and hands it out by reference. Until
 * Install supplies another, the slot holds a default that opens nothing: its scene loads finish at
 * once as successful, while its content and resource loads finish at once as failed. Code that
 * waits on these operations therefore runs through without waiting a frame.
 */
#include "core/scenes/scene_backend.h"

#include <utility>

namespace talvorek {

namespace {
// Finished at once; failed when asked to be.
class Finished : public ITemplateLoad {
 public:
  explicit Finished(bool failed) : _failed(failed) {}
  bool IsDone() const override { return true; }
  float Progress() const override { return 1; }
  bool Failed() const override { return _failed; }
  // Null even when the load is not marked as failed, so callers test the result before they store
  // it.
  TemplateRef Result() const override { return nullptr; }

 private:
  bool _failed;
};

class FinishedScene : public ISceneLoad {
 public:
  bool IsDone() const override { return true; }
  float Progress() const override { return 1; }
  bool Failed() const override { return false; }
  void AllowActivation() override {}
};

class MissingContentScene : public IContentSceneLoad {
 public:
  bool IsDone() const override { return true; }
  // Stays at 0 although the load is done; the switch loops test IsDone first and never read it.
  float Progress() const override { return 0; }
  bool Failed() const override { return true; }
  bool Succeeded() const override { return false; }
  std::unique_ptr<ILoadOperation> Activate() override { return nullptr; }
  std::unique_ptr<ILoadOperation> Unload() override { return nullptr; }
};

// Until the application installs the world's own loading: no scenes, no content.
class NoScenes : public SceneBackend {
 public:
  // With an empty name, a switch that has to go back falls back to "Main".
  std::string ActiveSceneName() const override { return {}; }
  std::unique_ptr<ISceneLoad> LoadSceneAsync(const std::string&) override { return std::make_unique<FinishedScene>(); }
  void LoadScene(const std::string&) override {}
  std::unique_ptr<ITemplateLoad> LoadContentTemplate(const std::string&) override {
    return std::make_unique<Finished>(true);
  }
  std::shared_ptr<IContentSceneLoad> LoadContentScene(const std::string&) override {
    return std::make_shared<MissingContentScene>();
  }
  std::unique_ptr<ITemplateLoad> LoadResourceAsync(const std::string&) override {
    return std::make_unique<Finished>(true);
  }
  std::unique_ptr<ILoadOperation> UnloadUnusedResources() override { return nullptr; }
  void CreateService(const std::string&) override {}
};

// Built on first use, so even a call during static initialisation finds a backend.
std::unique_ptr<SceneBackend>& Slot() {
  static std::unique_ptr<SceneBackend> backend = std::make_unique<NoScenes>();
  return backend;
}
}  // namespace

SceneBackend& SceneBackend::Shared() { return *Slot(); }

void SceneBackend::Install(std::unique_ptr<SceneBackend> backend) {
  // The previous backend is destroyed here, which ends every reference taken from Shared before,
  // including one that a switch routine holds across frames. Null puts the default back, so Shared
  // can dereference the slot without a test.
  Slot() = backend ? std::move(backend) : std::make_unique<NoScenes>();
}

}  // namespace talvorek
