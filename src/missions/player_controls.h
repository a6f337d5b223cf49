#pragma once
// The player's controls as the mission scripts switch them: the rig on the object tagged
// "Sniper", and the move pad with its image on the object tagged "MoveTachPad". Found once,
// on first use; a scene without them leaves every handle empty.

#include "engine/scene/handle.h"

namespace ostov {
class UiImage;
class World;
}  // namespace ostov

namespace talvorek {

class FirstPersonSniper;
class SniperTouchPad;

struct PlayerControls {
  ostov::Handle<FirstPersonSniper> Rig;
  ostov::Handle<SniperTouchPad> TouchPad;
  ostov::Handle<ostov::UiImage> TouchPadImage;

  // The rig, looked up with the pad (when `withTouchPad`) while it is not yet known.
  FirstPersonSniper* Find(const ostov::World& world, bool withTouchPad = true);
  // The move pad and its image take touches, or not.
  void SetTouchPad(bool enable);
};

}  // namespace talvorek
