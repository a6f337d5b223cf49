/*
 * Enters the enums and components of the player's body controls in the type registry, the enums
 * first.
 */
#include "player/register.h"
#include "engine/scene/registry.h"
#include "player/body/button_hide.h"
#include "player/body/buttons_look.h"
#include "player/body/correctors_hide.h"
#include "player/body/hud_keys.h"
#include "player/body/mini_map.h"
#include "player/body/panel_script.h"
#include "player/body/sniper_first_person_character.h"
#include "player/body/sniper_on_walk.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/body/sniper_touch_pad.h"

namespace talvorek::player {

void RegisterBody(ostov::TypeRegistry& registry) {
  // The strings are the names under which the values are known to the registry, so they must keep
  // matching whatever text refers to them.
  registry.AddEnum<AxisOption>({{"Both", AxisOption::Both},
                                {"OnlyHorizontal", AxisOption::OnlyHorizontal},
                                {"OnlyVertical", AxisOption::OnlyVertical}});
  registry.AddEnum<ControlStyle>(
      {{"Absolute", ControlStyle::Absolute}, {"Relative", ControlStyle::Relative}, {"Swipe", ControlStyle::Swipe}});
  ButtonsLook::RegisterEnums(registry);
  registry.Add<SniperFirstPersonCharacter>();
  registry.Add<SniperOnWalk>();
  registry.Add<SniperSimpleMoseRotator>();
  registry.Add<SniperTouchPad>();
  registry.Add<ButtonHide>();
  registry.Add<CorrectorsHide>();
  // A component needs its own Add line even when it shares a header: panel_script.h supplies this
  // one and the three after it.
  registry.Add<PanelScript>();
  registry.Add<PanelOpen>();
  registry.Add<ClearOfPanel>();
  registry.Add<ModeChangeScript>();
  registry.Add<MiniMap>();
  registry.Add<ButtonsLook>();
  // No include above carries this type's name; its declaration comes in through one of the other
  // headers.
  registry.Add<ShotCamerScript>();
  registry.Add<HudKeys>();
  registry.Add<HudKeyList>();
}

}  // namespace talvorek::player
