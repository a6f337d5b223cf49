#pragma once
// The base of the first two campaign missions' scripts: switches that let a timeline take the
// player's movement, stance control, device toggles, fire and scope away and give them back.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "missions/mission_conditions.h"
#include "missions/player_controls.h"

namespace talvorek {

class SceneLogic;

class Level1_2Base : public ostov::Component {
 public:
  OSTOV_COMPONENT(Level1_2Base)

  int BeginCartridges = 0;  // the mission's cartridge budget
  ostov::Handle<::talvorek::SceneLogic> SceneLogic;

  // Movement, stance control, device toggles and move pad on or off; `isSetToLaw` lays the
  // player down, `isSetFire` switches fire and scope too.
  void EnableDisableMoveAndFireSetToLaw(bool enable, bool isSetToLaw, bool isSetFire);
  virtual void EnableDisableFireAndSkope(bool enable);

 protected:
  // The mission's cartridge budget goes into the shot count.
  void Start() override;
  FirstPersonSniper* Sniper() { return _controls.Find(GetWorld()); }
  // Movement, stance control, device toggles and the move pad.
  void SwitchMovement(bool enable);

  PlayerControls _controls;  // the rig, the move pad and its image
};

}  // namespace talvorek
