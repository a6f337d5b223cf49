#include "missions/player_controls.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "player/body/sniper_touch_pad.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

FirstPersonSniper* PlayerControls::Find(const ostov::World& world, bool withTouchPad) {
  if (!Rig) {
    for (ostov::Object* o : world.FindWithTag("Sniper", true))
      if (auto* rig = o->GetComponent<FirstPersonSniper>()) {
        Rig = rig;
        break;
      }
    if (withTouchPad)
      for (ostov::Object* pad : world.FindWithTag("MoveTachPad", true)) {
        TouchPad = pad->GetComponent<SniperTouchPad>();
        TouchPadImage = pad->GetComponent<ostov::UiImage>();
        break;
      }
  }
  return Rig.Get();
}

void PlayerControls::SetTouchPad(bool enable) {
  if (ostov::UiImage* image = TouchPadImage.Get()) image->RaycastTarget = enable;
  if (SniperTouchPad* pad = TouchPad.Get()) pad->SetEnabled(enable);
}

}  // namespace talvorek
