/*
 * Passes each switch on to the player's rig, asked for through Sniper() at every step, so a
 * missing rig skips only the rig's part.
 */
#include "missions/levels/level1_2_base.h"

#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/scene_logic.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

void Level1_2Base::Start() { Level::SetCartridgeOnLevel(BeginCartridges); }

void Level1_2Base::SwitchMovement(bool enable) {
  if (FirstPersonSniper* rig = Sniper()) {
    rig->SwitchMove(enable);
    rig->SwitchPlayerMode(enable);
    rig->SwitchToogleGroupRifle(enable);
  }
  // Outside the rig check: the pad is switched even when no rig is found.
  _controls.SetTouchPad(enable);
}

void Level1_2Base::EnableDisableMoveAndFireSetToLaw(bool enable, bool isSetToLaw, bool isSetFire) {
  SwitchMovement(enable);
  // The click depends on `isSetToLaw` alone, whatever `enable` is.
  if (isSetToLaw)
    if (FirstPersonSniper* rig = Sniper()) rig->ButtonMode3Click();
  // A virtual call: in Level2Manager it reaches the override, which switches movement again to the
  // same value.
  if (isSetFire) EnableDisableFireAndSkope(enable);
}

void Level1_2Base::EnableDisableFireAndSkope(bool enable) {
  if (FirstPersonSniper* rig = Sniper()) {
    rig->SwitchFire(enable);
    rig->SwitchSkope(enable);
  }
}

OSTOV_DESCRIBE(Level1_2Base) {
  type.Field("BeginCartridges", &Level1_2Base::BeginCartridges).Field("SceneLogic", &Level1_2Base::SceneLogic);
  type.Method("EnableDisableMoveAndFireSetToLaw", &Level1_2Base::EnableDisableMoveAndFireSetToLaw)
      .Method("EnableDisableFireAndSkope", &Level1_2Base::EnableDisableFireAndSkope);
}

}  // namespace talvorek
