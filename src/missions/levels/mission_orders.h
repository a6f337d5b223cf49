#pragma once
// What the player reads in a mission: the briefing of each stage in a window, the order that
// stays in view at the top of the screen afterwards, the failure window that offers a retry
// from the last checkpoint or the way out, and the closing window that leaves the mission.
// The mission's timelines call these by name.

#include <string>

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
  std::string RetryText = "Повторить";
  std::string ExitText = "Выйти";

  // A window; once it is closed the order line reads `task`.
  void Brief(const std::string& caption, const std::string& text, const std::string& task);
  // The order line alone; hidden when `task` is empty.
  void SetTask(const std::string& task);
  // Retry from the last checkpoint, or leave.
  void Failed(const std::string& caption, const std::string& text);
  // The last window; closing it leaves the mission.
  void Complete(const std::string& caption, const std::string& text);

 protected:
  void Start() override { SetTask(""); }
};

}  // namespace talvorek
