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

class PlayerControls {
 public:
  // The rig, looked up with the pad (when `withTouchPad`) while it is not yet known.
  FirstPersonSniper* Find(const ostov::World& world, bool withTouchPad = true);
  // The move pad and its image take touches, or not.
  void SetTouchPad(bool enable);

 private:
  ostov::Handle<FirstPersonSniper> _firstPersonSniper;
  ostov::Handle<SniperTouchPad> _sniperTouchPad;
  ostov::Handle<ostov::UiImage> _sniperTouchPadImage;
};

}  // namespace talvorek
