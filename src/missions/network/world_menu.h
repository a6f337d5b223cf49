#pragma once
// A point of the open map where the player stops for something: choosing his weapon, buying or
// looking closer. Coming within 2.5 m opens the point's panel and holds the player still until
// the panel is closed; the point opens again only after he has left it and come back.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "missions/player_controls.h"

namespace talvorek {

enum class ObjectType : int { Weapon = 0, Purchase = 1, Investigate = 2 };

class WorldMenu : public ostov::Component {
 public:
  OSTOV_COMPONENT(WorldMenu)

  static constexpr float Reach = 2.5F;  // m from the point to the player's eye

  ::talvorek::ObjectType ObjectType = ::talvorek::ObjectType::Weapon;
  ostov::Handle<ostov::Object> ButtonTransform;      // not used
  ostov::Handle<ostov::Object> ButtonExitTransform;  // shown while a weapon panel is open
  bool _isButtonActive = false;                      // the eye is inside the zone, and the zone has fired
  bool _isClickActive = false;                       // the panel is open
  ostov::Handle<ostov::Object> _ammo;                // the open panel
  ostov::Handle<ostov::Object> _mainCamera;
  bool IsAllWeapon = false;  // a weapon panel offers every rifle

  // Opens the panel, or closes the open one; only while the rifle is ready.
  void Click();
  // The template of this point's panel.
  const char* PanelTemplate() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  PlayerControls _controls;
};

}  // namespace talvorek
