#pragma once
// Shows and hides its own object from a bound call: a button that opens a panel, a toggle that
// makes a panel fill itself again.

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {

class ShowHide : public Component {
 public:
  OSTOV_COMPONENT(ShowHide)

  void Show();
  void Hide();
  // Hides and shows at once, so that what fills itself on being shown does so again.
  void Reshow();
};

}  // namespace ostov
