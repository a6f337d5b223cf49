#pragma once
// The bullet picker of the loadout screen, for the tunable rifles: one row per catalogue bullet of
// the rifle's calibre that the coming mode allows, with its stability factor, mass, speed,
// ballistic coefficient and length. A row switched on becomes the calibre's chosen bullet; the
// speed slider sets its muzzle speed when the window closes. The stability-factor text of the
// card and the twist picker comes from here too.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ballistics/bullets/bullet.h"
#include "ballistics/rifles/rifle_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "menus/picker_rows.h"

namespace ostov {
class Label;
class Object;
class ScrollView;
class Slider;
class ToggleGroup;
}  // namespace ostov

namespace talvorek {

class CurrentRifle;

class SellectBullets : public ostov::Component {
 public:
  OSTOV_COMPONENT(SellectBullets)

  std::string Prefab;  // the row template: a toggle whose first child holds picture and five labels
  ostov::Handle<ostov::ToggleGroup> ToggleGroup;
  ostov::Handle<ostov::Object> Content;  // the rows go under it
  ostov::Handle<CurrentRifle> CurrentRifleScript;
  ostov::Handle<ostov::Object> selectedComponent;  // the row of the chosen bullet, if it has one
  ostov::Handle<ostov::ScrollView> ContentScrol;
  ostov::Handle<ostov::Label> MinSpeed, MaxSpeed, NewSpeed;
  ostov::Handle<ostov::Slider> SpeedSlider;  // whole m/s within the chosen bullet's range
  // The speed the player set for the chosen bullet in this opening, m/s; 0: none.
  float NewSpeedValue = 0;

  void Init(BulletType bulletType);
  void Close();
  void SpeedSliderCheck(bool changValueSpeed);
  void SpeedSliderValueChanged();

  // The stability factor of `bullet` in the current tunable rifle, "0.00"; empty for other rifles.
  // `speed` (m/s) stands in for the bullet's own when `isUseSpeed`.
  static std::string GetSG(const IBullet& bullet, bool isUseSpeed, std::optional<double> speed = std::nullopt);
  // The chosen bullet of the current tunable rifle's calibre and that rifle's twist (in per turn);
  // null and 0 for other rifles.
  static std::shared_ptr<IBullet> GetCurrentBullet(double& tw);
  // New bullets of a rifle's calibre in the picker's order; empty for the rifles without a choice.
  static std::vector<std::shared_ptr<IBullet>> BulletsFor(RiflesEnum rifle);

 protected:
  void Update() override;

 private:
  std::vector<ostov::Handle<ostov::Object>> _bullets;
  bool _isWatchingSlider = false;  // slider moves count once the line was first written
  ScrollToChosen _scroll;
};

// A row of the bullet picker: the bullet it offers and the rifle it was offered for.
class BulletForSelect : public ostov::Component {
 public:
  OSTOV_COMPONENT(BulletForSelect)

  std::shared_ptr<IBullet> RifleBullet;
  RiflesEnum Rile = RiflesEnum::None;
  ostov::Handle<ostov::Label> MinSpeed, MaxSpeed;
  ostov::Handle<ostov::Slider> SpeedSlider;
  ostov::Handle<talvorek::SellectBullets> SellectBullets;

  void Select();
  void UpdateSliderInfo();
  void SpeedSliderValueChanged();
};

}  // namespace talvorek
