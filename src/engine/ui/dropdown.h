#pragma once
// A dropdown: a tap opens the list of its options over the screen, a tap on an option
// chooses it and closes the list, a tap beside the list or the back key only closes it.

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace ostov {

class Label;

class Dropdown : public Selectable {
 public:
  OSTOV_COMPONENT(Dropdown)
  std::vector<std::string> Options;
  Handle<Label> Caption;                   // shows the chosen option
  float RowHeight = 56;                    // reference units
  int MaxVisibleRows = 6;                  // more scroll
  std::string ListStyle = "DropdownList";  // theme box of the open list
  std::string RowStyle = "DropdownRow";    // theme widget style of its rows
  UiEvent<int> OnValueChanged;
  OSTOV_EVENT_CALLS(OnValueChanged)

  int Value() const { return _value; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  void SetOptions(std::vector<std::string> options);
  std::vector<std::string> GetOptions() const { return Options; }

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(_list); }

  uint32_t PointerMask() const override;
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void Start() override;
  void OnDisable() override;
  bool ShowsSelected() const override { return IsExpanded(); }

 private:
  void Set(int index, bool notify);
  void ShowCaption();
  int _value = 0;
  Handle<Object> _list;
};

}  // namespace ostov
