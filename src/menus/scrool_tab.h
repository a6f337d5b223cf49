#pragma once
// An arrow button of the loadout screen: it dims for a tenth of a second, then steps the list
// of rifles or of scopes one way.

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace talvorek {

class AmmoPanel;

class ScroolTab : public ostov::Component {
 public:
  OSTOV_COMPONENT(ScroolTab)

  enum class ClickDirection : int32_t { Up = 0, Down = 1, ScopeUp = 2, ScopeDown = 3 };
  static void RegisterEnums(ostov::TypeRegistry& registry);

  ClickDirection Direction = ClickDirection::Up;
  ostov::Handle<AmmoPanel> Panel;

  void Click();

 protected:
  void Start() override;
  void Update() override;

 private:
  float _delay = 0;  // s until the step
  ostov::Color _color{1, 1, 1, 1};
};

}  // namespace talvorek
