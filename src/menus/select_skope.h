#pragma once
// The scope chooser of the loadout screen: one row per scope the current rifle takes, with its
// name, focal plane and reticle. A row switched on mounts its scope; closing the window has the
// loadout screen show and store the pick.

#include <string>
#include <vector>

#include "ballistics/scopes/scope.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "menus/ammo_panel.h"

namespace ostov {
class Object;
class ToggleGroup;
}  // namespace ostov

namespace talvorek {

class SelectSkope : public ostov::Component {
 public:
  OSTOV_COMPONENT(SelectSkope)

  std::string Prefab;  // the row template; its first child holds the name, focal and reticle labels
  ostov::Handle<ostov::ToggleGroup> ToggleGroup;
  ostov::Handle<ostov::Object> Content;  // the rows go under it
  ostov::Handle<AmmoPanel> CurrentAmmoPanel;

  void Init(const std::vector<Weapon>& weapons);
  void Close();

  static std::string GetFocal(FocalPlane fp) { return fp == FocalPlane::Second ? "Вторая ФП" : "Первая ФП"; }

 private:
  std::vector<ostov::Handle<ostov::Object>> _skopes;
};

// A row of the chooser: the scope it offers and the rifle it was offered for.
class SkopeForSelect : public ostov::Component {
 public:
  OSTOV_COMPONENT(SkopeForSelect)

  talvorek::Weapon Weapon;
  RiflesEnum Rile = RiflesEnum::None;

  void Select();
};

}  // namespace talvorek
