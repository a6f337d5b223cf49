#pragma once
// The help over the shooting screen. Its rows fill themselves from the key table; its button and
// the back key close it through the scene's player rig.

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class HelpOverlay : public ostov::Component {
 public:
  OSTOV_COMPONENT(HelpOverlay)

  // Closes the help through the scene's player rig.
  void Close();
};

}  // namespace talvorek
