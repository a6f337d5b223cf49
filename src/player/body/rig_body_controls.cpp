#include "player/body/rig_body_controls.h"

namespace talvorek {

void RigBodyControls::ButtonModeClick(bool /*isUp*/, bool /*isDown*/) {}
void RigBodyControls::ButtonModeNClick(SniperState /*stance*/) {}
void RigBodyControls::SetWalkModeClick(ostov::World& /*world*/, SniperState /*walkModeToChange*/) {}
void RigBodyControls::ModeUpd() {}
void RigBodyControls::ButtonSettings() {}
void RigBodyControls::SliderSpeedJoyChange(float /*value*/) {}
void RigBodyControls::ToggleGibridCheck(bool /*on*/) {}
void RigBodyControls::ToggleRotateTouchTypeCheck(bool /*on*/) {}
void RigBodyControls::SetSettingsForRotateTouchPad() {}

}  // namespace talvorek
