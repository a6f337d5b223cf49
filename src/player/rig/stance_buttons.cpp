// The stance buttons (walking, crouching and lying) and the look-settings panel, through the
// body's controls.

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

// The rig keeps no stance of its own here; _body holds it, and these methods only pass the click
// on.
void FirstPersonSniper::ButtonWalkModeClick() { _body.ButtonWalkModeClick(); }
void FirstPersonSniper::ButtonModeClick(bool isUp, bool isDown) { _body.ButtonModeClick(isUp, isDown); }
void FirstPersonSniper::ButtonMode1Click() { _body.ButtonMode1Click(); }
void FirstPersonSniper::ButtonMode2Click() { _body.ButtonMode2Click(); }
void FirstPersonSniper::ButtonMode3Click() { _body.ButtonMode3Click(); }
// The world is handed over with each call. Revival also comes through here, with
// SniperState::Walk.
void FirstPersonSniper::SetWalkModeClick(SniperState walkModeToChange) {
  _body.SetWalkModeClick(GetWorld(), walkModeToChange);
}
void FirstPersonSniper::ModeUpd() { _body.ModeUpd(); }

namespace {

// Finds a widget by its place in the settings panel. Index 2 needs at least three children; a
// missing panel, child or widget gives null, and the callers then change nothing.
template <typename Widget>
Widget* PanelWidget(const RigBodyControls& body, int index) {
  ostov::Object* panel = body.SettingsPanel();
  return panel != nullptr && panel->ChildCount() > index ? panel->Child(index).GetComponent<Widget>() : nullptr;
}

}  // namespace

void FirstPersonSniper::ButtonSettings() { _body.ButtonSettings(); }
// The order of the panel's children matters: 0 and 1 are the toggles read below and 2 is this
// slider, so rearranging the panel means changing these indices too.
void FirstPersonSniper::SliderSpeedJoyChange() {
  if (const auto* slider = PanelWidget<ostov::Slider>(_body, 2)) _body.SliderSpeedJoyChange(slider->Value());
}
void FirstPersonSniper::ToggleGibridCheck() {
  if (const auto* toggle = PanelWidget<ostov::Toggle>(_body, 0)) _body.ToggleGibridCheck(toggle->IsOn());
}
void FirstPersonSniper::ToggleRotateTouchTypeCheck() {
  if (const auto* toggle = PanelWidget<ostov::Toggle>(_body, 1)) _body.ToggleRotateTouchTypeCheck(toggle->IsOn());
}
void FirstPersonSniper::SetSettingsForRotateTouchPad() { _body.SetSettingsForRotateTouchPad(); }

}  // namespace talvorek
