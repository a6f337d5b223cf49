#pragma once
// A component that writes every hook it hears into a shared journal.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov::testing {

class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>* journal = nullptr, std::string tag = "") : _journal(journal), _tag(tag) {}
  // Runs inside the named hook, after it is written down.
  std::function<void(const std::string&)> During;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& hook) {
    if (_journal != nullptr) _journal->push_back(_tag.empty() ? hook : _tag + "." + hook);
    if (During) During(hook);
  }
  std::vector<std::string>* _journal;
  std::string _tag;
};

}  // namespace ostov::testing
