/*
 * Edits a UTF-8 string at its end while the field has focus and mirrors it into a label. Typed
 * text is filtered by Accepts, and both typing and Backspace end in Set, which applies the limit,
 * updates the label and raises OnValueChanged. Focus is asked of the UiSystem when there is one;
 * OnFocusChanged records it and sends OnEndEdit when it is lost. LateUpdate keeps the label and
 * placeholder in step, and OnDrawGui adds the caret.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/utf8.h"

namespace ostov {

OSTOV_DESCRIBE(InputField) {
  DescribeSelectable(type);
  type.Field("TextLabel", &InputField::TextLabel);
  type.Field("Placeholder", &InputField::Placeholder);
  type.Field("CharacterLimit", &InputField::CharacterLimit);
  type.Field("Content", &InputField::Content);
  type.Property("Text", &InputField::Text, &InputField::SetTextWithoutNotify);
  type.Property("OnValueChanged", &InputField::OnValueChangedCalls, &InputField::SetOnValueChangedCalls);
  type.Property("OnEndEdit", &InputField::OnEndEditCalls, &InputField::SetOnEndEditCalls);
  type.Method("Focus", &InputField::Focus);
}

uint32_t InputField::PointerMask() const { return Selectable::PointerMask() | PointerKind::Click; }

void InputField::Focus() {
  if (!IsInteractable()) return;
  if (UiSystem* ui = UiSystem::Of(GetWorld())) {
    ui->SetFocus(this);
  } else {
    // Without a UiSystem there is nothing to hold the focus, so the field switches itself.
    OnFocusChanged(true);
  }
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

bool InputField::Accepts(char32_t c, const std::u32string& current) const {
  // Refused in every mode, line breaks and tabs included.
  if (c < 0x20 || c == 0x7F || c == kReplacementChar) return false;
  const bool digit = c >= U'0' && c <= U'9';
  switch (Content) {
    case InputContent::Standard:
      return true;
    case InputContent::Integer:
      // A minus counts only as the first character: -5 can be typed, 5- can't.
      return digit || (c == U'-' && current.empty());
    case InputContent::Decimal:
      // OnTextInput stores a comma as a point, so looking for a point alone limits both to one:
      // 1,5 becomes 1.5 and takes no further separator.
      if (c == U',' || c == U'.') return current.find(U'.') == std::u32string::npos;
      return digit || (c == U'-' && current.empty());
    case InputContent::Name:
      // Letters of any script, digits, and a few joiners; no markup, quotes or separators.
      return digit || c == U' ' || c == U'-' || c == U'_' || c == U'.' || (c >= U'A' && c <= U'Z') ||
             (c >= U'a' && c <= U'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
  }
  return false;
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!_focused || !IsInteractable()) return;
  std::u32string current = DecodeUtf8(_text);
  bool changed = false;
  for (char32_t c : DecodeUtf8(utf8)) {
    // The limit counts code points, not bytes. With a limit of 4, typing def after abc gives abcd.
    if (CharacterLimit > 0 && current.size() >= static_cast<size_t>(CharacterLimit)) break;
    if (!Accepts(c, current)) continue;
    current.push_back(Content == InputContent::Decimal && c == U',' ? U'.' : c);
    changed = true;
  }
  // One event for the whole input, however many characters it brought, and none if all were
  // refused.
  if (changed) Set(EncodeUtf8(current), true);
}

void InputField::OnKeyDown(const std::string& key) {
  if (!_focused) return;
  if (key == "Backspace") {
    std::string t = _text;
    // Removes a whole code point, as dropping one byte could leave a broken UTF-8 sequence.
    PopLastCodePoint(t);
    Set(t, true);
  } else if (key == "Return" || key == "Keypad Enter") {
    if (UiSystem* ui = UiSystem::Of(GetWorld()); ui != nullptr && ui->Focus() == this) {
      ui->SetFocus(nullptr);
    } else {
      OnFocusChanged(false);
    }
  }
}

void InputField::OnFocusChanged(bool focused) {
  // A repeated call with the same state stops here, so OnEndEdit goes out once for each loss of
  // focus.
  if (focused == _focused) return;
  _focused = focused;
  // The blink is counted from this moment, so the caret shows as soon as the field gains focus.
  _focusTime = Clock().UnscaledTime;
  ApplyLook();
  if (!focused) OnEndEdit.Invoke(_text);
}

void InputField::OnDisable() {
  // Gives up the focus only if this field holds it, so disabling it doesn't take the focus from
  // another widget.
  if (UiSystem* ui = UiSystem::Of(GetWorld()); ui != nullptr && ui->Focus() == this) ui->SetFocus(nullptr);
}

void InputField::Set(const std::string& text, bool notify) {
  std::string t = text;
  // Text set by code is cut as well. The comparison below uses the cut text, so a change lost
  // entirely to the limit raises no event.
  if (CharacterLimit > 0 && Utf8Length(t) > static_cast<size_t>(CharacterLimit))
    t = Utf8Prefix(t, static_cast<size_t>(CharacterLimit));
  if (t == _text) return;
  _text = t;
  if (Label* l = TextLabel.Get()) l->SetText(_text);
  if (notify) OnValueChanged.Invoke(_text);
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  // Catches a label that was assigned later or rewritten by other code, and writes only on a
  // difference.
  if (Label* l = TextLabel.Get(); l != nullptr && l->Text() != _text) l->SetText(_text);
  if (Label* p = Placeholder.Get()) p->SetEnabled(_text.empty() && !_focused);
}

void InputField::OnDrawGui(Painter& painter) {
  Label* l = TextLabel.Get();
  if (!_focused || l == nullptr || !l->ActiveAndEnabled()) return;
  // The caret blinks twice a second, in unscaled time.
  if (std::fmod(Clock().UnscaledTime - _focusTime, 1.0) >= 0.5) return;
  const UiRect* r = l->GetObject().GetComponent<UiRect>();
  if (r == nullptr) return;
  const TextLayout& layout = l->LastLayout();
  const Rect box = r->ScreenRect();
  float x = box.x;
  float top = box.y + (box.h - layout.lineHeight) * 0.5F;
  if (!layout.lines.empty()) {
    const TextLine& line = layout.lines.back();
    // Editing happens at the end only, so the caret stands 2 px after the last line, wherever
    // alignment and wrapping put it.
    x = box.x + line.left + line.width + 2;
    top = box.y + line.baseline - layout.ascender;
  }
  const float height = layout.lineHeight > 0 ? layout.lineHeight : box.h * 0.6F;
  painter.FillRect({x, top, 2, height}, Theme::Shared().NamedColor("Accent", Color::White()));
}

}  // namespace ostov
