#pragma once
// The twist picker of the loadout screen, for the tunable rifles: the barrel twists the rifle can
// have, the factory range joined with the barrels bought in the prize shop. A row switched on
// stores its twist at once and shows the stability factor it gives the chosen bullet.

#include <optional>
#include <string>
#include <vector>

#include "ballistics/rifles/rifle_kinds.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "menus/picker_rows.h"

namespace ostov {
class Label;
class Object;
class ScrollView;
class ToggleGroup;
}  // namespace ostov

namespace talvorek {

class CurrentRifle;

class SelectTwist : public ostov::Component {
 public:
  OSTOV_COMPONENT(SelectTwist)

  std::string Prefab;  // the row template: a toggle with a label among its children
  ostov::Handle<ostov::ToggleGroup> ToggleGroup;
  ostov::Handle<ostov::Object> Content;  // the rows go under it
  ostov::Handle<CurrentRifle> CurrentRifleScript;
  ostov::Handle<ostov::Label> TwistText;  // the stability line
  // The twists of the prize-shop barrels owned for the current rifle, in per turn; none: unset.
  std::optional<std::vector<double>> ConcreteTwists;
  ostov::Handle<ostov::Object> selectedComponent;  // the row of the current twist, if listed
  ostov::Handle<ostov::ScrollView> ContentScrol;

  void Init();
  void Close();
  void UpdateSGInfo();

  // The twists offered to a rifle, ascending, and its current one (in per turn).
  static std::vector<double> TwistsFor(RiflesEnum rifle, const std::optional<std::vector<double>>& owned);
  static double CurrentTwist(RiflesEnum rifle);

 protected:
  void Update() override;

 private:
  std::vector<ostov::Handle<ostov::Object>> _twists;
  ScrollToChosen _scroll;
};

// A row of the twist picker.
class Twist : public ostov::Component {
 public:
  OSTOV_COMPONENT(Twist)

  double RifleTwist = 0;  // in per turn
  ostov::Handle<talvorek::SelectTwist> SelectTwist;
  RiflesEnum Rile = RiflesEnum::None;

  void Select();
};

}  // namespace talvorek
