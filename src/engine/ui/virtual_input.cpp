#include "engine/ui/virtual_input.h"

#include <algorithm>

#include "engine/content/data.h"

namespace ostov {

VirtualInput& VirtualInput::Shared() {
  static VirtualInput input;
  return input;
}

void VirtualInput::RegisterAxis(const std::string& name) { axes_.try_emplace(name, 0.0F); }
void VirtualInput::UnregisterAxis(const std::string& name) { axes_.erase(name); }
bool VirtualInput::HasAxis(const std::string& name) const { return axes_.count(name) != 0; }

void VirtualInput::SetAxis(const std::string& name, float value) {
  auto it = axes_.find(name);
  if (it != axes_.end()) it->second = value;
}

float VirtualInput::Axis(const std::string& name) const {
  float keys = 0;
  for (const auto& [key, bind] : keyAxes_) {
    if (bind.axis != name) continue;
    auto held = keysHeld_.find(key);
    if (held != keysHeld_.end() && held->second) keys += bind.direction;
  }
  keys = std::clamp(keys, -1.0F, 1.0F);
  auto it = axes_.find(name);
  return (it == axes_.end() ? 0.0F : it->second) + keys;
}

void VirtualInput::Press(const std::string& button, bool down, bool fromKey) {
  ButtonState& b = buttons_[button];
  const bool before = b.control || b.keys > 0;
  if (fromKey) {
    b.keys = std::max(0, b.keys + (down ? 1 : -1));
  } else {
    b.control = down;
  }
  const bool after = b.control || b.keys > 0;
  if (!before && after) b.downFrame = frame_;
  if (before && !after) b.upFrame = frame_;
}

void VirtualInput::SetButton(const std::string& name, bool held) { Press(name, held, false); }

bool VirtualInput::Button(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && (it->second.control || it->second.keys > 0);
}

bool VirtualInput::ButtonDown(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.downFrame == frame_;
}

bool VirtualInput::ButtonUp(const std::string& name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.upFrame == frame_;
}

void VirtualInput::KeyEvent(const std::string& key, bool down) {
  bool& held = keysHeld_[key];
  if (held == down) return;  // key repeat
  held = down;
  Press(key, down, true);
  auto [lo, hi] = keyButtons_.equal_range(key);
  for (auto it = lo; it != hi; ++it) Press(it->second, down, true);
}

void VirtualInput::BindKey(const std::string& key, const std::string& button) { keyButtons_.emplace(key, button); }

void VirtualInput::BindAxisKey(const std::string& key, const std::string& axis, float direction) {
  keyAxes_.emplace(key, AxisKey{axis, direction});
}

void VirtualInput::ClearBindings() {
  ReleaseAll();
  keyButtons_.clear();
  keyAxes_.clear();
}

void VirtualInput::LoadKeyTable(const DataNode& table) {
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
  keyButtons_ = std::move(buttons);
  keyAxes_ = std::move(axes);
}

void VirtualInput::EndFrame() { ++frame_; }

void VirtualInput::ReleaseAll() {
  for (auto& [key, held] : keysHeld_) {
    if (held) KeyEvent(key, false);
  }
  for (auto& [name, b] : buttons_) {
    if (b.control) Press(name, false, false);
  }
  for (auto& [name, value] : axes_) value = 0;
}

}  // namespace ostov
