/*
 * Stands in for the scene system in tests by handing out loads whose state the test itself
 * changes. A test calls Script with a load's full name, keeps the returned state and sets its
 * fields; the operation given to the code under test shares that state and shows each change at
 * once. Take matches a request to its script, which therefore has to exist before the load is
 * requested. Most requests also leave a line in Journal, so that their order can be checked.
 */
#pragma once
// A scene backend whose loads advance only when a test says so.

#include <memory>
#include <string>
#include <vector>

#include "core/scenes/scene_backend.h"

namespace talvorek::testing {

// The fields are independent: setting Progress to 1 does not set Done, and a test that wants a
// failed load to be finished as well must set both flags.
struct FakeLoad {
  float Progress = 0;
  bool Done = false;
  bool Failed = false;
  bool ActivationAllowed = false;
  TemplateRef Result;
};

// Serves template and scene loads alike. It keeps no copy of the state, so a poll sees whatever
// the test set last.
class FakeOperation : public ITemplateLoad, public ISceneLoad {
 public:
  explicit FakeOperation(std::shared_ptr<FakeLoad> state) : _state(std::move(state)) {}
  bool IsDone() const override { return _state->Done; }
  float Progress() const override { return _state->Progress; }
  bool Failed() const override { return _state->Failed; }
  // A test may fill in Result early; it stays hidden until the load is done, and for good if the
  // load failed.
  TemplateRef Result() const override { return _state->Done && !_state->Failed ? _state->Result : nullptr; }
  // Only records the permission; the load does not finish because of it.
  void AllowActivation() override { _state->ActivationAllowed = true; }

 private:
  std::shared_ptr<FakeLoad> _state;
};

class FakeContentScene : public IContentSceneLoad {
 public:
  // The journal is borrowed from the backend, which must outlive the content scenes it hands out.
  explicit FakeContentScene(std::shared_ptr<FakeLoad> state, std::vector<std::string>* journal, std::string key)
      : _state(std::move(state)), _journal(journal), _key(std::move(key)) {}
  bool IsDone() const override { return _state->Done; }
  float Progress() const override { return _state->Progress; }
  bool Failed() const override { return _state->Failed; }
  bool Succeeded() const override { return _state->Done && !_state->Failed; }
  std::unique_ptr<ILoadOperation> Activate() override {
    _journal->push_back("activate " + _key);
    // Going through ITemplateLoad names one of the operation's two interfaces as the path to
    // ILoadOperation; if both derive from it separately, a direct conversion would be ambiguous.
    return std::unique_ptr<ITemplateLoad>(std::make_unique<FakeOperation>(Finished()));
  }
  std::unique_ptr<ILoadOperation> Unload() override {
    _journal->push_back("unload " + _key);
    return std::unique_ptr<ITemplateLoad>(std::make_unique<FakeOperation>(Finished()));
  }
  // Makes a fresh state per call, so finished loads never share one. Its Result is left empty: an
  // unscripted template load succeeds but yields no template.
  static std::shared_ptr<FakeLoad> Finished() {
    auto done = std::make_shared<FakeLoad>();
    done->Progress = 1;
    done->Done = true;
    return done;
  }

 private:
  std::shared_ptr<FakeLoad> _state;
  std::vector<std::string>* _journal;
  std::string _key;
};

// Every load it hands out is kept by name ("scene Main", "content Rig", "resource ...") so
// that a test can drive it; loads nobody scripted finish at once.
class FakeSceneBackend : public SceneBackend {
 public:
  std::string Active = "";
  std::vector<std::string> Journal;
  // The journal without the rig and sky templates that every scene switch brings.
  std::vector<std::string> SceneLoads() const {
    std::vector<std::string> loads;
    for (const auto& entry : Journal)
      if (entry.rfind("resource ", 0) != 0) loads.push_back(entry);
    return loads;
  }
  // Scripts for the same name are used up in the order they were added.
  std::vector<std::pair<std::string, std::shared_ptr<FakeLoad>>> Scripted;

  // The state the next load of `what` gets.
  std::shared_ptr<FakeLoad> Script(const std::string& what) {
    auto state = std::make_shared<FakeLoad>();
    Scripted.emplace_back(what, state);
    return state;
  }

  std::string ActiveSceneName() const override { return Active; }
  std::unique_ptr<ISceneLoad> LoadSceneAsync(const std::string& name) override {
    Journal.push_back("load async " + name);
    auto state = Take("scene " + name);
    // The active name changes on request, even while the load is pending or if it later fails.
    Active = name;
    return std::make_unique<FakeOperation>(state);
  }
  void LoadScene(const std::string& name) override {
    Journal.push_back("load " + name);
    Active = name;
  }
  std::unique_ptr<ITemplateLoad> LoadContentTemplate(const std::string& key) override {
    Journal.push_back("content " + key);
    return std::make_unique<FakeOperation>(Take("content " + key));
  }
  std::shared_ptr<IContentSceneLoad> LoadContentScene(const std::string& key) override {
    Journal.push_back("content scene " + key);
    return std::make_shared<FakeContentScene>(Take("content scene " + key), &Journal, key);
  }
  std::unique_ptr<ITemplateLoad> LoadResourceAsync(const std::string& path) override {
    Journal.push_back("resource " + path);
    return std::make_unique<FakeOperation>(Take("resource " + path));
  }
  std::unique_ptr<ILoadOperation> UnloadUnusedResources() override {
    return std::unique_ptr<ITemplateLoad>(std::make_unique<FakeOperation>(FakeContentScene::Finished()));
  }
  void CreateService(const std::string& path) override { Journal.push_back("create " + path); }

 private:
  std::shared_ptr<FakeLoad> Take(const std::string& what) {
    for (auto it = Scripted.begin(); it != Scripted.end(); ++it)
      if (it->first == what) {
        // The state is copied out before the erase, which destroys the entry and invalidates the
        // iterator.
        auto state = it->second;
        Scripted.erase(it);
        return state;
      }
    return FakeContentScene::Finished();
  }
};

}  // namespace talvorek::testing
