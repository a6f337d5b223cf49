#pragma once
// A keyboard plays the shooting screen as a finger would. Each row of the key table
// (content/ui/hud_keys.yaml) either feeds a pad's virtual axis while the key is held or
// touches a HUD control by its object name: taps it, holds it while the key is held, or drags
// it by a set distance. Keys add no behaviour of their own: a control that is hidden or covered
// is not reached, as a finger would not reach it. The help overlay lists the same table.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {
class DataNode;
class Object;
}  // namespace ostov

namespace talvorek {

struct HudKeyBinding {
  enum class Touch : int32_t { Axis, Tap, Hold, Drag };
  std::string Key;   // the platform's key name ("W", "Space", "Left Shift")
  std::string Text;  // what the key does, for the help overlay
  Touch How = Touch::Tap;
  std::string Axis;        // Touch::Axis: the virtual axis fed
  float Direction = 1;     // Touch::Axis: the value fed while held, -1..1
  std::string Control;     // the HUD object touched, by name or path below the HUD
  ostov::Vec2 Drag{0, 0};  // Touch::Drag: reference units the finger travels per press
};

class HudKeyTable {
 public:
  // The game's table, read from content on first use; empty when there is none.
  static const std::vector<HudKeyBinding>& Shared();
  // Reads a table; throws a content error naming file and line.
  static std::vector<HudKeyBinding> Read(const ostov::DataNode& table);
  // The rows for a help page: the keys of each text joined ("W A S D"), in table order.
  struct HelpRow {
    std::string Keys;
    std::string Text;
  };
  static std::vector<HelpRow> HelpRows(const std::vector<HudKeyBinding>& table);
};

// On the HUD's canvas: turns the keys of the table into touches of its controls.
class HudKeys : public ostov::Component {
 public:
  OSTOV_COMPONENT(HudKeys)

  static constexpr int FirstFinger = 40;  // finger ids of key touches start here, past real fingers

  // The rows in use; the game's table unless a test sets its own.
  std::vector<HudKeyBinding> Table;

 protected:
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Held {
    size_t row = 0;
    ostov::Vec2 position{0, 0};  // px
  };
  void Press(size_t row);
  void Release(size_t row);
  ostov::Object* FindControl(const std::string& name) const;
  std::vector<int> _heldFingers;  // per row: the finger holding a control, 0 when none
  std::vector<Held> _holds;
  std::vector<std::string> _axisFed;  // per row: the axis this row is feeding now, or empty
};

}  // namespace talvorek
