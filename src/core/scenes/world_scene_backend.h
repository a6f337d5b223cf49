#pragma once
// The scene switch over the engine's own content: scenes and templates from the content
// folder, packages by the keys of its configuration.

#include <functional>
#include <utility>

#include "core/scenes/scene_backend.h"

namespace ostov {
class Content;
}

namespace talvorek {

class WorldSceneBackend : public SceneBackend {
 public:
  // `warm` builds ahead what a scene just loaded will need; empty where nothing draws.
  explicit WorldSceneBackend(ostov::Content& content, std::function<void()> warm = {})
      : _content(&content), _warm(std::move(warm)) {}

  std::string ActiveSceneName() const override;
  std::unique_ptr<ISceneLoad> LoadSceneAsync(const std::string& name) override;
  void LoadScene(const std::string& name) override;
  std::unique_ptr<ITemplateLoad> LoadContentTemplate(const std::string& key) override;
  std::shared_ptr<IContentSceneLoad> LoadContentScene(const std::string& key) override;
  std::unique_ptr<ITemplateLoad> LoadResourceAsync(const std::string& path) override;
  std::unique_ptr<ILoadOperation> UnloadUnusedResources() override;
  void CreateService(const std::string& templatePath) override;
  void Warm() override {
    if (_warm) _warm();
  }
  bool Warms() const override { return static_cast<bool>(_warm); }

 private:
  ostov::Content* _content;
  std::function<void()> _warm;
};

}  // namespace talvorek
