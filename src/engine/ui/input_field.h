#pragma once
// A one-line text field: a tap focuses it (and asks the platform for a keyboard), typed
// text arrives as UTF-8 (Cyrillic as well as Latin), Backspace removes one character and
// Return or a tap elsewhere ends the edit.

#include <string>

#include "engine/ui/painter.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace ostov {

class Label;

enum class InputContent { Standard, Integer, Decimal, Name };

class InputField : public Selectable, public TextReceiver, public ImmediateDrawer {
 public:
  OSTOV_COMPONENT(InputField)
  Handle<Label> TextLabel;    // shows what was typed
  Handle<Label> Placeholder;  // shown while the field is empty
  int CharacterLimit = 0;     // characters, 0: no limit
  InputContent Content = InputContent::Standard;
  UiEvent<std::string> OnValueChanged;
  UiEvent<std::string> OnEndEdit;
  OSTOV_EVENT_CALLS(OnValueChanged)
  OSTOV_EVENT_CALLS(OnEndEdit)

  const std::string& Text() const { return _text; }
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  bool IsFocused() const { return _focused; }
  void Focus();

  uint32_t PointerMask() const override;
  void OnPointerClick(const PointerEvent&) override;
  void OnTextInput(const std::string& utf8) override;
  void OnKeyDown(const std::string& key) override;
  void OnFocusChanged(bool focused) override;
  void OnDrawGui(Painter& painter) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
  bool ShowsSelected() const override { return _focused; }

 private:
  void Set(const std::string& text, bool notify);
  bool Accepts(char32_t c, const std::u32string& current) const;
  std::string _text;
  bool _focused = false;
  double _focusTime = 0;
};

}  // namespace ostov
