/*
 * Puts the interface types into the type registry. RegisterUi enters the enums, with a text name
 * for each listed value, and then the component types. ModalWindow and BackKey get their
 * descriptions here, while Button, ScrollBar and others are described beside their own code.
 */
#include "engine/ui/register.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/modal.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/selectable.h"
#include "engine/ui/show_hide.h"
#include "engine/ui/widget.h"
#include "engine/ui/world_text.h"

namespace ostov {

// Dim is bound as a plain member, while OnBack goes through a getter and setter pair that exposes
// its calls.
OSTOV_DESCRIBE(ModalWindow) {
  type.Field("Dim", &ModalWindow::Dim);
  type.Property("OnBack", &ModalWindow::OnBackCalls, &ModalWindow::SetOnBackCalls);
}

OSTOV_DESCRIBE(BackKey) { type.Property("OnBack", &BackKey::OnBackCalls, &BackKey::SetOnBackCalls); }

void RegisterUi(TypeRegistry& registry) {
  // Each string is tied to its enumerator by hand, so renaming an enumerator leaves the registered
  // name as it was, and a new one has no name until it gets a pair here.
  registry.AddEnum<TextAlign>({{"TopLeft", TextAlign::TopLeft},
                               {"Top", TextAlign::Top},
                               {"TopRight", TextAlign::TopRight},
                               {"Left", TextAlign::Left},
                               {"Center", TextAlign::Center},
                               {"Right", TextAlign::Right},
                               {"BottomLeft", TextAlign::BottomLeft},
                               {"Bottom", TextAlign::Bottom},
                               {"BottomRight", TextAlign::BottomRight}});
  registry.AddEnum<SliderDirection>({{"LeftToRight", SliderDirection::LeftToRight},
                                     {"RightToLeft", SliderDirection::RightToLeft},
                                     {"BottomToTop", SliderDirection::BottomToTop},
                                     {"TopToBottom", SliderDirection::TopToBottom}});
  registry.AddEnum<LayoutDirection>({{"Column", LayoutDirection::Column}, {"Row", LayoutDirection::Row}});
  registry.AddEnum<LayoutAlign>(
      {{"Start", LayoutAlign::Start}, {"Center", LayoutAlign::Center}, {"End", LayoutAlign::End}});
  registry.AddEnum<InputContent>({{"Standard", InputContent::Standard},
                                  {"Integer", InputContent::Integer},
                                  {"Decimal", InputContent::Decimal},
                                  {"Name", InputContent::Name}});
  // Shared bases such as Selectable and Graphic are not in this list. A concrete type brings their
  // fields into its own description, as Button does with DescribeSelectable and ScrollBar with
  // DescribeGraphic.
  registry.Add<UiCanvas>();
  registry.Add<UiRect>();
  registry.Add<UiImage>();
  registry.Add<RawImage>();
  registry.Add<Label>();
  registry.Add<Button>();
  registry.Add<EventTrigger>();
  registry.Add<Toggle>();
  registry.Add<ToggleGroup>();
  registry.Add<Slider>();
  registry.Add<Dropdown>();
  registry.Add<InputField>();
  registry.Add<LayoutGroup>();
  registry.Add<ScrollView>();
  registry.Add<ScrollBar>();
  registry.Add<ModalWindow>();
  registry.Add<BackKey>();
  registry.Add<DisabledMark>();
  registry.Add<ShowHide>();
  registry.Add<WorldText>();
}

}  // namespace ostov
