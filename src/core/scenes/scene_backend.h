#pragma once
// What the scene switch needs of the engine: scenes by name, content packages by key,
// resources by path, and the freeing of what is no longer used. Every load is watched frame
// by frame through its operation; the world's own loading answers in the game, a scripted
// backend in tests.

#include <memory>
#include <string>

namespace ostov {
struct Template;
}

namespace talvorek {

// A loaded object template, for the next scene's start-up to instantiate.
using TemplateRef = std::shared_ptr<const ostov::Template>;

class ILoadOperation {
 public:
  virtual ~ILoadOperation() = default;
  virtual bool IsDone() const = 0;
  // 0..1 (a content load reaches 0.9 when its data is in and 1 when it is ready).
  virtual float Progress() const = 0;
  // The load reported an error (it may still count as done).
  virtual bool Failed() const = 0;
};

// A scene loading in the background, replacing every open scene once it is let in.
class ISceneLoad : public ILoadOperation {
 public:
  // Lets the scene replace the current ones when its data is in.
  virtual void AllowActivation() = 0;
};

class ITemplateLoad : public ILoadOperation {
 public:
  // The template once the load succeeded; null otherwise.
  virtual TemplateRef Result() const = 0;
};

// A content-package scene: loaded without activating it, then activated.
class IContentSceneLoad : public ILoadOperation {
 public:
  // Done and without failure.
  virtual bool Succeeded() const = 0;
  virtual std::unique_ptr<ILoadOperation> Activate() = 0;
  // Unloads the scene that was loaded; null when there is nothing to do.
  virtual std::unique_ptr<ILoadOperation> Unload() = 0;
};

class SceneBackend {
 public:
  virtual ~SceneBackend() = default;
  virtual std::string ActiveSceneName() const = 0;
  // A scene by name, replacing every open scene; held back until allowed in.
  virtual std::unique_ptr<ISceneLoad> LoadSceneAsync(const std::string& name) = 0;
  // A scene by name, replacing every open scene at once.
  virtual void LoadScene(const std::string& name) = 0;
  virtual std::unique_ptr<ITemplateLoad> LoadContentTemplate(const std::string& key) = 0;
  virtual std::shared_ptr<IContentSceneLoad> LoadContentScene(const std::string& key) = 0;
  virtual std::unique_ptr<ITemplateLoad> LoadResourceAsync(const std::string& path) = 0;
  virtual std::unique_ptr<ILoadOperation> UnloadUnusedResources() = 0;
  // Places a new scene service made from its template; it takes over when it starts.
  virtual void CreateService(const std::string& templatePath) = 0;
  // The scene is in: builds ahead what its first shots, hits and kills will draw and play.
  virtual void Warm() {}
  // Whether Warm builds anything (nothing does without a renderer).
  virtual bool Warms() const { return false; }

  // The backend the scene service uses.
  static SceneBackend& Shared();
  static void Install(std::unique_ptr<SceneBackend> backend);
};

}  // namespace talvorek
