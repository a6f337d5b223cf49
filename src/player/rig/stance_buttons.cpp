// The stance buttons: walking, crouching and lying, through the body's controls.

#include "player/rig/first_person_sniper.h"

namespace talvorek {

void FirstPersonSniper::ButtonWalkModeClick() { _body.ButtonWalkModeClick(); }
void FirstPersonSniper::ButtonModeClick(bool isUp, bool isDown) { _body.ButtonModeClick(isUp, isDown); }
void FirstPersonSniper::ButtonMode1Click() { _body.ButtonMode1Click(); }
void FirstPersonSniper::ButtonMode2Click() { _body.ButtonMode2Click(); }
void FirstPersonSniper::ButtonMode3Click() { _body.ButtonMode3Click(); }
void FirstPersonSniper::SetWalkModeClick(SniperState walkModeToChange) {
  _body.SetWalkModeClick(GetWorld(), walkModeToChange);
}
void FirstPersonSniper::ModeUpd() { _body.ModeUpd(); }

}  // namespace talvorek
