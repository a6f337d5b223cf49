#pragma once
// The back key on a menu screen: takes the player to the main menu.

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class Return : public ostov::Component {
 public:
  OSTOV_COMPONENT(Return)

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace talvorek
