#pragma once
// A keyboard plays the shooting screen as a finger would. Each row of the key table
// (content/ui/hud_keys.yaml) either feeds a pad's virtual axis while the key is held or
// touches a HUD control by its object name: taps it, holds it while the key is held, or drags
// it by a set distance. Keys add no behaviour of their own: a control that is hidden or covered
// is not reached, as a finger would not reach it; one in a closed drawer is reached by opening
// the drawer first, as a finger would. The help overlay lists the same table.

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
  // Axis and Button feed the virtual input as a pad or an on-screen button would; Tap, Hold
  // and Drag touch a control with a finger of their own.
  enum class Touch : int32_t { Axis, Button, Tap, Hold, Drag };
  std::string Key;   // the platform's key name ("W", "Space", "Left Shift")
  std::string Text;  // what the key does, for the help overlay
  Touch How = Touch::Tap;
  std::string Input;    // Axis, Button: the virtual axis or button fed
  float Direction = 1;  // Axis: the value fed while held, -1..1
  // Tap, Hold, Drag: the HUD objects touched, by name; the first one shown is taken.
  std::vector<std::string> Controls;
  ostov::Vec2 Velocity{0, 0};  // Drag: reference units per second the finger travels while held
  // Tap: the control that brings the controls into view when they lie off the screen (the
  // drawer's handle); tapped first, as a finger would, and the control once it shows.
  std::string Reveal;
};

class HudKeyTable {
 public:
  static constexpr const char* kFile = "ui/hud_keys.yaml";

  // The game's table, read from content on first use (its axis and button rows then bound in
  // the virtual input); empty when there is none.
  static const std::vector<HudKeyBinding>& Shared();
  // Binds the axis and button rows of `table` in the virtual input.
  static void Bind(const std::vector<HudKeyBinding>& table);
  // Reads a table; throws a content error naming file and line.
  static std::vector<HudKeyBinding> Read(const ostov::DataNode& table);
  // The rows for a help page: the keys of each text joined ("W A S D"), in table order.
  struct HelpRow {
    std::string Keys;
    std::string Text;
  };
  static std::vector<HelpRow> HelpRows(const std::vector<HudKeyBinding>& table);
  // A key as the help shows it: "←" for "Left", "Пробел" for "Space".
  static std::string KeyLabel(const std::string& key);
};

// Fills the label of its object with the game's keys, a row per action, for a help page.
class HudKeyList : public ostov::Component {
 public:
  OSTOV_COMPONENT(HudKeyList)
  // The rows as the label shows them.
  static std::string Text(const std::vector<HudKeyBinding>& table);

 protected:
  void Start() override;
};

// On the HUD's canvas: turns the keys of the table into touches of its controls.
class HudKeys : public ostov::Component {
 public:
  OSTOV_COMPONENT(HudKeys)

  static constexpr int FirstFinger = 40;    // finger ids of key touches start here, past real fingers
  static constexpr int kRevealFrames = 30;  // frames a revealed control is waited for

  // The rows in use; the game's table unless a test sets its own.
  std::vector<HudKeyBinding> Table;

 protected:
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Finger {
    bool down = false;
    ostov::Vec2 position{0, 0};   // screen px
    ostov::Vec2 pressedAt{0, 0};  // screen px, where it touched
    int revealing = 0;            // frames left to wait for the control to come into view
  };
  void Press(size_t row);
  void Touch(size_t row, ostov::Object& control);
  bool OnScreen(const ostov::Object& control) const;
  ostov::Object* Find(const std::string& name) const;
  void Release(size_t row);
  ostov::Object* FindControl(const HudKeyBinding& row) const;
  void Push(int type, size_t row, ostov::Vec2 position, bool pressed);
  float CanvasScale() const;
  // Whether a dragging finger whose key is up has moved far enough to count as a drag.
  bool DraggedFarEnough(const HudKeyBinding& binding, const Finger& finger) const;
  std::vector<Finger> _fingers;  // per row
  std::vector<bool> _warned;     // per row: its missing control was reported
};

}  // namespace talvorek
