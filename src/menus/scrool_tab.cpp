/*
 * A click only dims the image and starts a countdown; Update runs it down, restores the colour and
 * then calls the panel method that Direction selects.
 */
#include "menus/scrool_tab.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "menus/ammo_panel.h"

namespace talvorek {

namespace {
constexpr float kPressTime = 0.1F;  // s
}

// The colour is remembered before any click, because Click overwrites it with grey.
void ScroolTab::Start() {
  if (const auto* image = GetObject().GetComponent<ostov::UiImage>()) _color = image->Color;
}

void ScroolTab::Click() {
  if (auto* image = GetObject().GetComponent<ostov::UiImage>()) image->Color = {0.5F, 0.5F, 0.5F, 1};
  // A click during the countdown starts it afresh, so two quick clicks make one step.
  _delay = kPressTime;
}

void ScroolTab::Update() {
  if (_delay <= 0) return;
  _delay -= Clock().DeltaTime;
  // With frames of 0.04 s the delay goes 0.06, 0.02, -0.02, and the step comes on the third
  // update, once.
  if (_delay > 0) return;
  if (auto* image = GetObject().GetComponent<ostov::UiImage>()) image->Color = _color;
  auto* panel = Panel.Get();
  if (panel == nullptr) return;
  switch (Direction) {
    case ClickDirection::Up:
      panel->UP();
      break;
    case ClickDirection::Down:
      panel->Down();
      break;
    case ClickDirection::ScopeUp:
      panel->ScopeUP();
      break;
    case ClickDirection::ScopeDown:
      panel->ScopeDown();
      break;
  }
}

void ScroolTab::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<ClickDirection>({{"Up", ClickDirection::Up},
                                    {"Down", ClickDirection::Down},
                                    {"ScopeUp", ClickDirection::ScopeUp},
                                    {"ScopeDown", ClickDirection::ScopeDown}});
}

OSTOV_DESCRIBE(ScroolTab) {
  using S = ScroolTab;
  type.Field("Direction", &S::Direction).Field("Panel", &S::Panel);
  type.Method("Click", &S::Click);
}

}  // namespace talvorek
