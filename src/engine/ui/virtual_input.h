#pragma once
// Virtual axes and buttons: the game reads "Horizontal", "Mouse X", "Jump" or "Cancel" by
// name and does not care whether a touch pad, an on-screen button or a key fed them. Keys
// reach the buttons and axes through a key table; every key is also a button of its own
// name ("H", "Escape"). Escape is the back key.

#include <map>
#include <string>
#include <vector>

namespace ostov {

class DataNode;

class VirtualInput {
 public:
  // Axes fed by on-screen controls. A registered axis reads the value its control set;
  // keys add to it; the sum is clamped to -1..1 for key-only axes.
  void RegisterAxis(const std::string& name);
  void UnregisterAxis(const std::string& name);
  bool HasAxis(const std::string& name) const;
  void SetAxis(const std::string& name, float value);
  float Axis(const std::string& name) const;

  // Buttons fed by on-screen controls.
  void SetButton(const std::string& name, bool held);
  // Held now, by a control or by any key bound to it.
  bool Button(const std::string& name) const;
  // Went down, or up, during the current frame.
  bool ButtonDown(const std::string& name) const;
  bool ButtonUp(const std::string& name) const;

  // Keys by their platform names ("W", "Escape", "Left Shift"), as the platform reports them.
  void KeyEvent(const std::string& key, bool down);
  void BindKey(const std::string& key, const std::string& button);
  void BindAxisKey(const std::string& key, const std::string& axis, float direction);
  void ClearBindings();
  // Replaces the bindings with a key table (content/ui/input.yaml): Buttons maps a key to a
  // button, Axes a key to [axis, direction]. Throws ContentError naming file and line.
  void LoadKeyTable(const DataNode& table);

  // Ends the frame: what went down or up now counts as held or released.
  void EndFrame();
  // Forgets every held key and button (focus lost, scene switched).
  void ReleaseAll();

  static VirtualInput& Shared();

 private:
  struct ButtonState {
    bool control = false;  // held by an on-screen control
    int keys = 0;          // keys held that feed it
    long downFrame = -1;
    long upFrame = -1;
  };
  struct AxisKey {
    std::string axis;
    float direction = 1;
  };
  void Press(const std::string& button, bool down, bool fromKey);

  std::map<std::string, float> _axes;
  std::map<std::string, ButtonState> _buttons;
  std::multimap<std::string, std::string> _keyButtons;
  std::multimap<std::string, AxisKey> _keyAxes;
  std::map<std::string, bool> _keysHeld;
  long _frame = 0;
};

}  // namespace ostov
