#pragma once
// Work handed to the main thread from anywhere: a queue shared by every dispatcher object of
// every scene, drained once a frame by whichever dispatcher runs first. Also the base of the
// components that resume asynchronous work there.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"
#include "engine/scene/value.h"

namespace talvorek {

class DravikMainThreadDispatcher : public ostov::Component {
 public:
  OSTOV_COMPONENT(DravikMainThreadDispatcher)

  // How waiting entries coalesce: of several waiting entries of one kind other than None,
  // only the last queued runs.
  enum class TypeAction : int32_t { None = 0, Move = 1, Stay = 2 };

  struct ExecData {
    std::function<void(const ostov::Value&)> Action;
    ostov::Value Data;
    DravikMainThreadDispatcher::TypeAction TypeAction = TypeAction::None;
  };

  // Any thread. `action(param)` runs once, on the main thread, during a later drain, and only
  // while this dispatcher still exists.
  void Enqueue(std::function<void(const ostov::Value&)> action, ostov::Value param);
  // Any thread. Starts `routine` on this dispatcher at a later drain; see TypeAction.
  void Enqueue(ostov::Routine routine, TypeAction type);
  // Any thread. Calls this component's registered method `nameAction` with `param` at a later drain.
  void Enqueue(const std::string& nameAction, ostov::Value param);

  // A dispatcher object is recorded and alive.
  static bool Exists();
  static DravikMainThreadDispatcher* Instance();
  // Entries waiting for a drain.
  static size_t Pending();

  // The drain. Derived classes that replace it call it first, or not at all.
  void Update() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace talvorek
