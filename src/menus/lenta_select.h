#pragma once
// The cartridge order of the coming run, on the loadout screen: three cartridge belts that fold
// out from a button; the belt of the chosen order is tinted green. The order decides which
// cartridges of the filled magazines are tracers.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Object;
}

namespace talvorek {

class LentaSelect : public ostov::Component {
 public:
  OSTOV_COMPONENT(LentaSelect)

  // The belts of the orders Sniper, SniperAndThirdTracing and Tracing.
  ostov::Handle<ostov::Object> Lenta1, Lenta2, Lenta3;

  void Select();
  void Click();
  void Click1();
  void Click2();
  void Click3();

 protected:
  void Start() override;

 private:
  bool _isActive = false;  // the last Click showed the belts
};

}  // namespace talvorek
