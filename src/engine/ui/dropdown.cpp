/*
 * Keeps a chosen index into a list of strings and builds the open list out of ordinary widgets on
 * demand. A click toggles between Show, which creates an object tree under the canvas, and Hide,
 * which destroys it; the _list handle to the root of that tree is the sole record of being open. A
 * click on a row passes its index through SetValue and then closes the list. The index changes
 * only in Set and SetOptions, and both refresh the caption.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/modal.h"

namespace ostov {

OSTOV_DESCRIBE(Dropdown) {
  DescribeSelectable(type);
  type.Property("Options", &Dropdown::GetOptions, &Dropdown::SetOptions);
  type.Field("Caption", &Dropdown::Caption);
  type.Field("RowHeight", &Dropdown::RowHeight);
  type.Field("MaxVisibleRows", &Dropdown::MaxVisibleRows);
  type.Field("ListStyle", &Dropdown::ListStyle);
  type.Field("RowStyle", &Dropdown::RowStyle);
  // Writing this property raises no OnValueChanged, unlike the SetValue method. Set ignores an
  // index while Options is empty, so whoever writes both properties has to write Options first.
  type.Property("Value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify);
  type.Property("OnValueChanged", &Dropdown::OnValueChangedCalls, &Dropdown::SetOnValueChangedCalls);
  type.Method("Show", &Dropdown::Show);
  type.Method("Hide", &Dropdown::Hide);
  type.Method("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  Options = std::move(options);
  // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs its low bound
  // not above its high one. An index of 4 with three new options becomes 2, and that move sends no
  // event.
  _value = std::clamp(_value, 0, std::max(0, static_cast<int>(Options.size()) - 1));
  ShowCaption();
}

void Dropdown::Set(int index, bool notify) {
  if (Options.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(Options.size()) - 1);
  if (index == _value) {
    ShowCaption();
    return;
  }
  // Stored before the event goes out, so a listener that reads Value() already sees the new index.
  _value = index;
  ShowCaption();
  if (notify) OnValueChanged.Invoke(_value);
}

void Dropdown::ShowCaption() {
  Label* caption = Caption.Get();
  // Options is public and may shrink without SetOptions; the check keeps an old index from reading
  // past its end.
  if (caption != nullptr && _value < static_cast<int>(Options.size()))
    caption->SetText(Options[static_cast<size_t>(_value)]);
}

void Dropdown::Start() { ShowCaption(); }

// The list hangs under the canvas, not under this object, so it has to be closed explicitly here.
void Dropdown::OnDisable() { Hide(); }

uint32_t Dropdown::PointerMask() const { return Selectable::PointerMask() | PointerKind::Click; }

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Hide() {
  if (Object* list = _list.Get()) GetWorld().Destroy(*list);
  _list.Reset();
}

void Dropdown::Show() {
  if (IsExpanded() || Options.empty()) return;
  const UiRect* own = GetObject().GetComponent<UiRect>();
  UiCanvas* canvas = GetObject().GetComponentInParent<UiCanvas>();
  if (own == nullptr || canvas == nullptr) return;
  World& world = GetWorld();
  // The list lives at the top of the canvas, above every other widget, until closed.
  Object& root = world.CreateObject("DropdownList", &canvas->GetObject());
  _list = Handle<Object>(&root);
  root.AddComponent<UiRect>().SetAnchor("stretch");
  root.GetComponent<UiRect>()->Size = Vec2(0);
  auto& modal = root.AddComponent<ModalWindow>();
  modal.Dim = false;
  modal.OnBack.AddListener(*this, [this] { Hide(); });
  // A tap beside the list closes it.
  auto& shade = root.AddComponent<UiImage>();
  shade.Color = Color(0, 0, 0, 0);
  auto& closer = root.AddComponent<Button>();
  closer.OnClick.AddListener(*this, [this] { Hide(); });

  const Rect anchor = own->LocalRect();
  // At least one row even when MaxVisibleRows is 0 or less, and never more rows than options. Ten
  // options at the defaults give 6 * 56 + 8 = 344; the 8 is the column's padding of 4 above and
  // below.
  const int rows = std::min(static_cast<int>(Options.size()), std::max(1, MaxVisibleRows));
  const Rect bounds = canvas->Bounds();
  const float height = RowHeight * static_cast<float>(rows) + 8;
  // Below the dropdown when it fits, else above it.
  const float below = anchor.Bottom() + 4;
  // With a canvas 720 high and a dropdown from 450 to 500, 504 + 344 passes 720, so the list
  // starts at 450 - 4 - 344 = 102. The max with 0 keeps its top on the canvas when neither side
  // has room.
  const float top = below + height <= bounds.h ? below : std::max(0.0F, anchor.y - 4 - height);

  Object& panel = world.CreateObject("Options", &root);
  auto& pr = panel.AddComponent<UiRect>();
  pr.SetAnchor("top-left");
  pr.Position = Vec2(anchor.x, top);
  pr.Size = Vec2(anchor.w, height);
  auto& back = panel.AddComponent<UiImage>();
  back.Style = ListStyle;
  auto& scroll = panel.AddComponent<ScrollView>();

  Object& content = world.CreateObject("Content", &panel);
  auto& cr = content.AddComponent<UiRect>();
  cr.SetAnchor("stretch-top");
  // Counts all options, where the panel counts only the visible rows: ten options make 568 inside
  // 344.
  cr.Size = Vec2(0, RowHeight * static_cast<float>(Options.size()) + 8);
  auto& column = content.AddComponent<LayoutGroup>();
  column.Spacing = 0;
  column.Padding = Vec4(4, 4, 4, 4);
  scroll.Content = Handle<UiRect>(&cr);

  for (size_t i = 0; i < Options.size(); ++i) {
    Object& row = world.CreateObject(Options[i], &content);
    row.AddComponent<UiRect>().Size = Vec2(0, RowHeight);
    auto& image = row.AddComponent<UiImage>();
    image.Style = RowStyle;
    auto& button = row.AddComponent<Button>();
    button.Style = RowStyle;
    button.Chosen = static_cast<int>(i) == _value;
    const int index = static_cast<int>(i);
    // Runs after the loop has ended, hence the index copied by value. OnValueChanged fires while
    // the list still counts as expanded, since Hide comes second.
    button.OnClick.AddListener(*this, [this, index] {
      SetValue(index);
      Hide();
    });
    Object& text = world.CreateObject("Label", &row);
    auto& tr = text.AddComponent<UiRect>();
    tr.SetMargins(Vec4(20, 0, 12, 0));
    auto& label = text.AddComponent<Label>();
    label.Style = "Body";
    label.Align = TextAlign::Left;
    label.Wrap = false;
    label.BestFit = true;
    label.SetText(Options[i]);
  }
}

}  // namespace ostov
