/*
 * Holds named axes and buttons and mixes what on-screen controls and keys feed into them. A key
 * change goes through KeyEvent, which passes it to Press for the button of the key's own name and
 * for each button bound to it; axes look at the held keys when read. Presses and releases are
 * stamped with a frame number, and EndFrame advances that number, so it must run after the frame's
 * readers.
 */
#include "engine/ui/virtual_input.h"

#include <algorithm>

#include "engine/content/data.h"

namespace ostov {

VirtualInput& VirtualInput::Shared() {
  static VirtualInput input;
  return input;
}

// Registering a name again keeps its current value.
void VirtualInput::RegisterAxis(const std::string& name) { _axes.try_emplace(name, 0.0F); }
void VirtualInput::UnregisterAxis(const std::string& name) { _axes.erase(name); }
bool VirtualInput::HasAxis(const std::string& name) const { return _axes.count(name) != 0; }

void VirtualInput::SetAxis(const std::string& name, float value) {
  auto it = _axes.find(name);
  if (it != _axes.end()) it->second = value;
}

float VirtualInput::Axis(const std::string& name) const {
  float keys = 0;
  for (const auto& [key, bind] : _keyAxes) {
    if (bind.axis != name) continue;
    auto held = _keysHeld.find(key);
    if (held != _keysHeld.end() && held->second) keys += bind.direction;
  }
  // Opposite keys cancel out, and two keys in one direction count as one. The control's value is
  // added after the clamp: 0.5 from a control and 1 from a key read as 1.5.
  keys = std::clamp(keys, -1.0F, 1.0F);
  auto it = _axes.find(name);
  return (it == _axes.end() ? 0.0F : it->second) + keys;
}

void VirtualInput::Press(const std::string& button, bool down, bool fromKey) {
  ButtonState& b = _buttons[button];
  // Control and keys count as one hold, so an edge is stamped only when the first of them presses
  // or the last lets go. With two keys down, releasing one takes keys from 2 to 1 and stamps
  // nothing.
  const bool before = b.control || b.keys > 0;
  if (fromKey) {
    b.keys = std::max(0, b.keys + (down ? 1 : -1));
  } else {
    b.control = down;
  }
  const bool after = b.control || b.keys > 0;
  if (!before && after) b.downFrame = _frame;
  if (before && !after) b.upFrame = _frame;
}

void VirtualInput::SetButton(const std::string& name, bool held) { Press(name, held, false); }

bool VirtualInput::Button(const std::string& name) const {
  auto it = _buttons.find(name);
  return it != _buttons.end() && (it->second.control || it->second.keys > 0);
}

bool VirtualInput::ButtonDown(const std::string& name) const {
  auto it = _buttons.find(name);
  return it != _buttons.end() && it->second.downFrame == _frame;
}

bool VirtualInput::ButtonUp(const std::string& name) const {
  auto it = _buttons.find(name);
  return it != _buttons.end() && it->second.upFrame == _frame;
}

void VirtualInput::KeyEvent(const std::string& key, bool down) {
  // An unseen key starts as not held, so a release without a press changes nothing.
  bool& held = _keysHeld[key];
  if (held == down) return;  // key repeat
  held = down;
  Press(key, down, true);
  auto [lo, hi] = _keyButtons.equal_range(key);
  for (auto it = lo; it != hi; ++it) Press(it->second, down, true);
}

void VirtualInput::BindKey(const std::string& key, const std::string& button) { _keyButtons.emplace(key, button); }

void VirtualInput::BindAxisKey(const std::string& key, const std::string& axis, float direction) {
  _keyAxes.emplace(key, AxisKey{axis, direction});
}

void VirtualInput::ClearBindings() {
  // Must come before the tables are cleared: releasing a key finds its buttons through them, and
  // their counts would otherwise stay up.
  ReleaseAll();
  _keyButtons.clear();
  _keyAxes.clear();
}

void VirtualInput::LoadKeyTable(const DataNode& table) {
  // Read into local tables first, so that a bad entry throws while the old bindings are still in
  // place.
  std::multimap<std::string, std::string> buttons;
  std::multimap<std::string, AxisKey> axes;
  for (const auto& [key, value] : table.Entries) {
    if (key != "Buttons" && key != "Axes") throw ContentError(value, "unknown key " + key);
  }
  for (const auto& [key, button] : table["Buttons"].Entries) buttons.emplace(key, button.String());
  for (const auto& [key, axis] : table["Axes"].Entries) {
    if (!axis.IsList() || axis.Items.size() != 2) throw ContentError(axis, "an axis key is [axis, direction]");
    axes.emplace(key, AxisKey{axis.Items[0].String(), axis.Items[1].Float()});
  }
  ClearBindings();
  _keyButtons = std::move(buttons);
  _keyAxes = std::move(axes);
}

void VirtualInput::EndFrame() { ++_frame; }

void VirtualInput::ReleaseAll() {
  for (auto& [key, held] : _keysHeld) {
    // Goes through the normal release path, so ButtonUp reports it this frame. The key is already
    // in the map, so the loop's iterators stay valid.
    if (held) KeyEvent(key, false);
  }
  for (auto& [name, b] : _buttons) {
    if (b.control) Press(name, false, false);
  }
  for (auto& [name, value] : _axes) value = 0;
}

}  // namespace ostov
