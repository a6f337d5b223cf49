#pragma once
// A piece of equipment on the loadout screen that the player drags onto a slot beside a card: a
// drop inside the slot equips it. On every release the piece springs back to its place and the
// kit is stored.

#include <memory>
#include <optional>
#include <vector>

#include "ballistics/devices/device_kinds.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/ui/selectable.h"
#include "menus/ammo_panel.h"
#include "menus/player_ammunition_prefs.h"

namespace ostov {
class UiRect;
}

namespace talvorek {

class CurrentRifle;

class PanMove : public ostov::Component, public ostov::PointerHandler {
 public:
  OSTOV_COMPONENT(PanMove)
  static void RegisterEnums(ostov::TypeRegistry& registry);

  // The piece it stands for; a binocular or weather-station piece is made from the two kinds
  // below at its start.
  std::optional<Weapon> CurrentWeapon;
  BinocularisEnum Binocularis = BinocularisEnum::None;
  MeteoEnum Meteo = MeteoEnum::None;
  float Speed = 10;                       // not used
  ostov::Vec2 FixedLocalPosition{0, 0};   // reference units: where the piece sits over the first slot
  ostov::Vec2 FixedLocalPosition2{0, 0};  // the same over the second (weather-station) slot
  ostov::Handle<talvorek::AmmoPanel> AmmoPanel;
  ostov::Handle<ostov::UiRect> CachedTransform;
  bool IsAmmo = false;                              // a binocular or weather-station piece, not a rifle
  ostov::Handle<CurrentRifle> CurrentRifleScript;   // the card by the first slot
  ostov::Handle<CurrentRifle> CurrentRifleScript2;  // the card by the second slot
  ostov::Color PrepareMaterial{1, 1, 1, 1};         // a card's tint while a piece is held
  ostov::Color LastMaterial{1, 1, 1, 1};            // its tint otherwise

  static inline std::vector<int> CounterPosition;
  static void ClearCounterPosition() { CounterPosition.clear(); }

  // Whether the piece, where it is now, lies over the first or the second slot.
  bool IsValid() const;
  bool IsValid2() const;

  uint32_t PointerMask() const override;
  void OnPointerDown(const ostov::PointerEvent& e) override { PointerDown(e); }
  void OnPointerUp(const ostov::PointerEvent& e) override { PointerUp(e); }
  void OnBeginDrag(const ostov::PointerEvent& e) override { BeginDrag(e); }
  void OnDrag(const ostov::PointerEvent& e) override { Drag(e); }
  void OnEndDrag(const ostov::PointerEvent& e) override { EndDrag(e); }

  void PointerDown(const ostov::PointerEvent& data);
  void PointerUp(const ostov::PointerEvent& data);
  void BeginDrag(const ostov::PointerEvent& data);
  void Drag(const ostov::PointerEvent& data);
  void EndDrag(const ostov::PointerEvent& data);

 protected:
  void Start() override;

 private:
  void Move(ostov::Vec2 screenDelta);
  ostov::Vec2 Position() const;
  bool HasBinoculars() const;

  ostov::Vec2 _panelPosition{0, 0};  // reference units, where the piece rests
  std::unique_ptr<PlayerAmmunitionPrefs> _prefs;
};

}  // namespace talvorek
