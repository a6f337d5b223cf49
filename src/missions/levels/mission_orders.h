#pragma once
// What the player reads in a mission: the briefing of each stage in a window, the order that
// stays in view at the top of the screen afterwards, the failure window that offers a retry
// from the last checkpoint or the way out, and the closing window that leaves the mission.
// The mission's timelines call these by name.

#include <string>
#include <vector>

#include "engine/scene/bound_call.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
}

namespace talvorek {

class SceneLogic;

class MissionOrders : public ostov::Component {
 public:
  OSTOV_COMPONENT(MissionOrders)
  static constexpr int WindowFontSize = 24;

  ostov::Handle<::talvorek::SceneLogic> SceneLogic;
  ostov::Handle<ostov::Label> TaskText;    // the order line
  ostov::Handle<ostov::Object> TaskPanel;  // shown while there is an order
  // Where the mission's script words a failure of its own (see FailedAsWorded).
  ostov::Handle<ostov::Label> FailText;
  std::string RetryText = "Повторить";
  std::string ExitText = "Выйти";
  // What the retry does when the mission's script must first tidy its own failure; empty: the
  // driver restarts from the last checkpoint.
  std::vector<ostov::BoundCall> Retry;

  // A window; once it is closed the order line reads `task`.
  void Brief(const std::string& caption, const std::string& text, const std::string& task);
  // The order line alone; hidden when `task` is empty.
  void SetTask(const std::string& task);
  // Retry from the last checkpoint, or leave.
  void Failed(const std::string& caption, const std::string& text);
  // The same, reading FailText when the script has put words there.
  void FailedAsWorded(const std::string& caption, const std::string& text);
  // The last window; closing it leaves the mission.
  void Complete(const std::string& caption, const std::string& text);

 protected:
  void Start() override { SetTask(""); }
};

}  // namespace talvorek
