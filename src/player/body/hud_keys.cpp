/*
 * Turns key presses into virtual input or into touches of on-screen controls, as a table read from
 * content says. HudKeyTable loads the table once, checks it and binds its axis and button rows,
 * which HudKeys then passes over. HudKeys plays the other rows: each frame it presses, moves or
 * lifts one finger per row by pushing pointer events into the UI's input queue. The _fingers and
 * _warned lists run parallel to Table, so a row's index is also its finger's. HudKeyList writes
 * the same table as help text.
 */
#include "player/body/hud_keys.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/base/log.h"
#include "engine/content/data.h"
#include "engine/content/engine.h"
#include "engine/content/resources.h"
#include "engine/platform/input.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/virtual_input.h"
#include "engine/ui/widget.h"

namespace talvorek {

OSTOV_DESCRIBE(HudKeys) {}
OSTOV_DESCRIBE(HudKeyList) {}

namespace {
// An unknown name is an error rather than a default, so one misspelt touch stops the whole table
// from loading.
HudKeyBinding::Touch TouchNamed(const ostov::DataNode& node) {
  const std::string& name = node.String();
  if (name == "axis") return HudKeyBinding::Touch::Axis;
  if (name == "button") return HudKeyBinding::Touch::Button;
  if (name == "tap") return HudKeyBinding::Touch::Tap;
  if (name == "hold") return HudKeyBinding::Touch::Hold;
  if (name == "drag") return HudKeyBinding::Touch::Drag;
  throw ostov::ContentError(node, "a key touches by axis, button, tap, hold or drag, not \"" + name + "\"");
}

std::optional<std::filesystem::path> TableFile() {
  if (auto file = ostov::Resources::Shared().ResolveFile(HudKeyTable::kFile)) return file;
  const auto root = ostov::Engine::ContentRoot();
  if (!root.empty() && std::filesystem::exists(root / HudKeyTable::kFile)) return root / HudKeyTable::kFile;
  return std::nullopt;
}
}  // namespace

std::vector<HudKeyBinding> HudKeyTable::Read(const ostov::DataNode& table) {
  const ostov::DataNode& keys = table["Keys"];
  if (!keys.IsList()) throw ostov::ContentError(table, "the key table needs a list of Keys");
  std::vector<HudKeyBinding> rows;
  for (const ostov::DataNode& node : keys.Items) {
    HudKeyBinding row;
    row.Key = node["key"].String();
    row.Text = node["text"].String();
    row.How = TouchNamed(node["touch"]);
    switch (row.How) {
      case HudKeyBinding::Touch::Axis:
        row.Input = node["axis"].String();
        row.Direction = node["value"].Float();
        break;
      case HudKeyBinding::Touch::Button:
        row.Input = node["button"].String();
        break;
      // Tap, hold and drag share this part; control may be one name or a list tried in order.
      default: {
        const ostov::DataNode& control = node["control"];
        if (control.IsList()) {
          for (const ostov::DataNode& name : control.Items) row.Controls.push_back(name.String());
        } else {
          row.Controls.push_back(control.String());
        }
        if (node.Has("reveal")) row.Reveal = node["reveal"].String();
        if (row.How == HudKeyBinding::Touch::Drag) {
          const ostov::DataNode& v = node["velocity"];
          if (!v.IsList() || v.Items.size() != 2) throw ostov::ContentError(node, "a drag needs a velocity [x, y]");
          row.Velocity = ostov::Vec2(v.Items[0].Float(), v.Items[1].Float());
        }
        break;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Tap, hold and drag rows are passed over, as HudKeys plays them itself.
void HudKeyTable::Bind(const std::vector<HudKeyBinding>& table) {
  ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  for (const HudKeyBinding& row : table) {
    if (row.How == HudKeyBinding::Touch::Axis) input.BindAxisKey(row.Key, row.Input, row.Direction);
    if (row.How == HudKeyBinding::Touch::Button) input.BindKey(row.Key, row.Input);
  }
}

const std::vector<HudKeyBinding>& HudKeyTable::Shared() {
  // Filled once, on the first call. A missing or unreadable table is remembered as empty, so it is
  // reported once and not tried again.
  static const std::vector<HudKeyBinding> table = [] {
    std::vector<HudKeyBinding> rows;
    const auto file = TableFile();
    if (!file) {
      ostov::Log::Warning("no key table {}; the keyboard plays nothing", kFile);
      return rows;
    }
    try {
      rows = Read(ostov::LoadData(*file, kFile));
    } catch (const ostov::ContentError& e) {
      ostov::Log::Error("{}", e.what());
      return rows;
    }
    // Binding waits until the whole table has been read, so a bad row leaves nothing half bound.
    Bind(rows);
    return rows;
  }();
  return table;
}

std::string HudKeyTable::KeyLabel(const std::string& key) {
  static const std::map<std::string, std::string> labels{
      {"Left", "←"},       {"Right", "→"},          {"Up", "↑"},       {"Down", "↓"},
      {"Space", "Пробел"}, {"Left Shift", "Shift"}, {"Escape", "Esc"},
  };
  // Keys without an entry show under their own name, so W stays W.
  const auto it = labels.find(key);
  return it != labels.end() ? it->second : key;
}

// Rows with equal Text merge into the place of the first: W and A both reading Move give one row
// with the keys W A. Scanning the rows made so far, rather than sorting, keeps the table's order.
std::vector<HudKeyTable::HelpRow> HudKeyTable::HelpRows(const std::vector<HudKeyBinding>& table) {
  std::vector<HelpRow> rows;
  for (const HudKeyBinding& binding : table) {
    const std::string key = KeyLabel(binding.Key);
    auto it = std::find_if(rows.begin(), rows.end(), [&](const HelpRow& r) { return r.Text == binding.Text; });
    if (it == rows.end()) {
      rows.push_back({key, binding.Text});
    } else {
      it->Keys += " " + key;
    }
  }
  return rows;
}

std::string HudKeyList::Text(const std::vector<HudKeyBinding>& table) {
  std::string text;
  for (const HudKeyTable::HelpRow& row : HudKeyTable::HelpRows(table)) {
    if (!text.empty()) text += "\n";
    text += row.Keys + "  —  " + row.Text;
  }
  return text;
}

void HudKeyList::Start() {
  auto* label = GetObject().GetComponent<ostov::Label>();
  if (label == nullptr) {
    ostov::Log::Warning("{}: no label to list the keys in", GetObject().Path());
    return;
  }
  label->SetText(Text(HudKeyTable::Shared()));
}

void HudKeys::Start() {
  if (Table.empty()) Table = HudKeyTable::Shared();
  _fingers.assign(Table.size(), {});
  _warned.assign(Table.size(), false);
}

// Lifts the fingers still down, so that no control stays pressed once the keys stop being played.
void HudKeys::OnDisable() {
  for (size_t row = 0; row < _fingers.size(); ++row) Release(row);
}

// Falls back to 1 without a canvas or with a scale of 0 or less, so a drag still moves.
float HudKeys::CanvasScale() const {
  const auto* canvas = GetObject().GetComponentInParent<ostov::UiCanvas>();
  return canvas != nullptr && canvas->Scale() > 0 ? canvas->Scale() : 1.0F;
}

// Takes only an object that is active and has a UiRect wider than 0. Callers rely on this: they
// use the UiRect of a found control without testing for it.
ostov::Object* HudKeys::Find(const std::string& name) const {
  ostov::Object* found = GetObject().Find(name);
  if (found == nullptr) found = GetWorld().Find(name);
  if (found == nullptr || !found->ActiveInHierarchy()) return nullptr;
  const auto* rect = found->GetComponent<ostov::UiRect>();
  return rect != nullptr && rect->ScreenRect().w > 0 ? found : nullptr;
}

ostov::Object* HudKeys::FindControl(const HudKeyBinding& row) const {
  for (const std::string& name : row.Controls)
    if (ostov::Object* found = Find(name)) return found;
  return nullptr;
}

bool HudKeys::OnScreen(const ostov::Object& control) const {
  const auto* screen = GetObject().GetComponent<ostov::UiRect>();
  if (screen == nullptr) return true;
  const ostov::Vec2 at = control.GetComponent<ostov::UiRect>()->ScreenRect().Center();
  const ostov::Rect s = screen->ScreenRect();
  // The left and top edges count as inside, the right and bottom ones do not: on a screen from 0
  // to 1920, x = 1919.5 is in and 1920 is out.
  return at.x >= s.x && at.x < s.Right() && at.y >= s.y && at.y < s.Bottom();
}

// Each row has its own finger id, so keys held together stay apart: row 3 is finger 43. Without a
// UI system or queue the event is dropped.
void HudKeys::Push(int type, size_t row, ostov::Vec2 position, bool pressed) {
  ostov::UiSystem* ui = ostov::UiSystem::Of(GetWorld());
  ostov::InputQueue* queue = ui != nullptr ? ui->GetInputQueue() : nullptr;
  if (queue == nullptr) return;
  queue->PushPointer(static_cast<ostov::InputEventType>(type), FirstFinger + static_cast<int>(row), position.x,
                     position.y, pressed);
}

void HudKeys::Press(size_t row) {
  const HudKeyBinding& binding = Table[row];
  ostov::Object* control = FindControl(binding);
  // A tap row whose control lies off the screen taps its reveal control instead, and leaves it to
  // Update to tap the real one within the next 30 frames.
  if (control != nullptr && !OnScreen(*control) && binding.How == HudKeyBinding::Touch::Tap &&
      !binding.Reveal.empty()) {
    if (ostov::Object* reveal = Find(binding.Reveal); reveal != nullptr && OnScreen(*reveal)) {
      const ostov::Vec2 at = reveal->GetComponent<ostov::UiRect>()->ScreenRect().Center();
      Push(static_cast<int>(ostov::InputEventType::PointerDown), row, at, true);
      Push(static_cast<int>(ostov::InputEventType::PointerUp), row, at, false);
      _fingers[row].revealing = kRevealFrames;
      return;
    }
  }
  if (control == nullptr || !OnScreen(*control)) {
    // The warning is given once a row, else every press of the key would log it again.
    if (!_warned[row]) {
      ostov::Log::Warning("{}: the key {} finds no control shown to touch", GetObject().Path(), binding.Key);
      _warned[row] = true;
    }
    return;
  }
  Touch(row, *control);
}

void HudKeys::Touch(size_t row, ostov::Object& control) {
  const HudKeyBinding& binding = Table[row];
  // The middle of the control, where a finger would touch it; what lies on top takes the touch.
  const ostov::Vec2 at = control.GetComponent<ostov::UiRect>()->ScreenRect().Center();
  Push(static_cast<int>(ostov::InputEventType::PointerDown), row, at, true);
  // A tap is complete at once, so its finger is never marked as down and Update has nothing to
  // lift.
  if (binding.How == HudKeyBinding::Touch::Tap) {
    Push(static_cast<int>(ostov::InputEventType::PointerUp), row, at, false);
    return;
  }
  _fingers[row] = {true, at, at};
}

bool HudKeys::DraggedFarEnough(const HudKeyBinding& binding, const Finger& finger) const {
  // A drag with zero velocity would never cover a threshold above 0, so it may be lifted at once.
  if (binding.How != HudKeyBinding::Touch::Drag || binding.Velocity == ostov::Vec2(0.0F)) return true;
  ostov::UiSystem* ui = ostov::UiSystem::Of(GetWorld());
  const float threshold = ui != nullptr ? ui->Router().DragThreshold : 0.0F;
  return glm::distance(finger.position, finger.pressedAt) >= threshold;
}

void HudKeys::Release(size_t row) {
  if (row >= _fingers.size() || !_fingers[row].down) return;
  Push(static_cast<int>(ostov::InputEventType::PointerUp), row, _fingers[row].position, false);
  _fingers[row].down = false;
}

void HudKeys::Update() {
  const ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  const float dt = Clock().UnscaledDeltaTime;
  if (_fingers.size() != Table.size()) {  // a table set after the start
    // Old fingers are lifted before the lists are rebuilt, while their positions and ids are still
    // known.
    for (size_t row = 0; row < _fingers.size(); ++row) Release(row);
    _fingers.assign(Table.size(), {});
    _warned.assign(Table.size(), false);
  }
  for (size_t row = 0; row < Table.size(); ++row) {
    const HudKeyBinding& binding = Table[row];
    if (binding.How == HudKeyBinding::Touch::Axis || binding.How == HudKeyBinding::Touch::Button) continue;
    // While the wait runs the row ignores its key; if the control has not shown by the last frame,
    // the tap is given up.
    if (_fingers[row].revealing > 0) {
      // The drawer was asked to open: the control is tapped as soon as it shows.
      --_fingers[row].revealing;
      ostov::Object* control = FindControl(binding);
      if (control != nullptr && OnScreen(*control)) {
        _fingers[row].revealing = 0;
        Touch(row, *control);
      }
      continue;
    }
    if (input.ButtonDown(binding.Key) && !_fingers[row].down) Press(row);
    if (!_fingers[row].down) continue;
    const bool held = input.Button(binding.Key);
    // A short press still drags its finger as far as a drag must go before it is lifted, so a tap
    // turns a drum by one click instead of not at all.
    if (!held && DraggedFarEnough(binding, _fingers[row])) {
      Release(row);
      continue;
    }
    // The frame of the press itself sends no move. After it, a velocity of 100 at canvas scale 2
    // and a frame of 0.02 s moves the finger 4 px.
    if (binding.How == HudKeyBinding::Touch::Drag && !input.ButtonDown(binding.Key)) {
      _fingers[row].position += binding.Velocity * CanvasScale() * dt;
      Push(static_cast<int>(ostov::InputEventType::PointerMove), row, _fingers[row].position, true);
    }
  }
}

}  // namespace talvorek
