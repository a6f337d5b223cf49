/*
 * Each frame the distance from the camera to the point tells whether the player has stepped in,
 * and that step calls Click, which makes the panel, freezes the rig and notes that the panel is
 * open. The next Click, for instance from the panel's close button, destroys the panel and frees
 * the rig. One flag follows the zone and the other the panel, so walking out of the zone does not
 * by itself close anything.
 */
#include "missions/network/world_menu.h"

#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "missions/soldiers/soldier_body.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

const char* WorldMenu::PanelTemplate() const {
  switch (ObjectType) {
    case ::talvorek::ObjectType::Weapon:
      return "Prefabs/WorldActivity/Ammunition";
    case ::talvorek::ObjectType::Purchase:
      return "Prefabs/WorldActivity/Purchase";
    case ::talvorek::ObjectType::Investigate:
      return "Prefabs/WorldActivity/Investigate";
  }
  // Reached only when the field holds a number outside the enum.
  return "Prefabs/WorldActivity/Ammunition";
}

void WorldMenu::Start() { _mainCamera = soldiers::MainCameraObject(GetWorld()); }

void WorldMenu::Update() {
  // Looked up again while the handle is empty, so a camera that appears after Start is still
  // found.
  if (!_mainCamera) _mainCamera = soldiers::MainCameraObject(GetWorld());
  const ostov::Object* eye = _mainCamera.Get();
  if (eye == nullptr) return;
  const bool inside = glm::distance(eye->Position(), GetObject().Position()) <= Reach;
  if (!_isButtonActive && inside) {
    _isButtonActive = true;
    Click();
  } else if (_isButtonActive && !inside) {
    _isButtonActive = false;
  }
}

void WorldMenu::Click() {
  // This holds back closing as well as opening.
  if (WeaponState::RifleState != RifleState::Ready) return;
  const bool weapon = ObjectType == ::talvorek::ObjectType::Weapon;
  const bool opening = !_isClickActive;
  if (opening) {
    if (weapon && IsAllWeapon) GameSettings::AllowingRifles = static_cast<AllowingRifles>(0x3ff);
    ostov::Content* content = ostov::Content::For(GetWorld());
    try {
      if (content != nullptr) _ammo = &content->Instantiate(PanelTemplate());
    } catch (const std::exception& e) {
      ostov::Log::Warning("{}: no panel {}: {}", GetObject().Path(), PanelTemplate(), e.what());
    }
    // The panel's own close button, where it has one, closes it here.
    if (ostov::Object* panel = _ammo.Get())
      if (ostov::Object* close = panel->Find("Close"))
        if (auto* button = close->GetComponent<ostov::Button>())
          button->OnClick.AddListener(*this, [this] { Click(); });
    if (weapon)
      if (ostov::Object* exit = ButtonExitTransform.Get()) exit->SetActive(true);
  } else {
    if (weapon)
      if (ostov::Object* exit = ButtonExitTransform.Get()) exit->SetActive(false);
    if (ostov::Object* panel = _ammo.Get()) GetWorld().Destroy(*panel);
    // Emptied so that a later opening whose template fails to load does not find the old panel
    // here.
    _ammo.Reset();
  }
  // The first argument is the reverse of opening: false holds the player, true lets him go.
  if (FirstPersonSniper* rig = _controls.Find(GetWorld(), false)) rig->Freeze(!opening, weapon);
  _isClickActive = opening;
}

OSTOV_DESCRIBE(WorldMenu) {
  type.Field("ObjectType", &WorldMenu::ObjectType)
      .Field("ButtonTransform", &WorldMenu::ButtonTransform)
      .Field("ButtonExitTransform", &WorldMenu::ButtonExitTransform)
      .Field("IsAllWeapon", &WorldMenu::IsAllWeapon);
  type.Method("Click", &WorldMenu::Click);
}

}  // namespace talvorek
