/*
 * Looks up the rig and, on request, the move pad by their tags and keeps handles to them, so later
 * calls need no search; while no rig is found, each call searches again.
 */
#include "missions/player_controls.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "player/body/sniper_touch_pad.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

FirstPersonSniper* PlayerControls::Find(const ostov::World& world, bool withTouchPad) {
  if (!_firstPersonSniper) {
    for (ostov::Object* o : world.FindWithTag("Sniper", true))
      if (auto* rig = o->GetComponent<FirstPersonSniper>()) {
        _firstPersonSniper = rig;
        break;
      }
    // The pad is looked up only in a call that began with the rig unknown.
    if (withTouchPad)
      for (ostov::Object* pad : world.FindWithTag("MoveTachPad", true)) {
        _sniperTouchPad = pad->GetComponent<SniperTouchPad>();
        _sniperTouchPadImage = pad->GetComponent<ostov::UiImage>();
        break;
      }
  }
  return _firstPersonSniper.Get();
}

void PlayerControls::SetTouchPad(bool enable) {
  if (ostov::UiImage* image = _sniperTouchPadImage.Get()) image->RaycastTarget = enable;
  if (SniperTouchPad* pad = _sniperTouchPad.Get()) pad->SetEnabled(enable);
}

}  // namespace talvorek
