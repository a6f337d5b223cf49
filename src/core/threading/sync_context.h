#pragma once
// Runs work on the main thread: at once when the caller is already there, otherwise at the
// next frame of a SyncContext object in the running scene.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class SyncContext : public ostov::Component {
 public:
  OSTOV_COMPONENT(SyncContext)

  // Any thread.
  static void RunOnDravikThread(std::function<void()> action);
  // The calling thread is the one a SyncContext object was created on.
  static bool isOnDravikThread();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace talvorek
