#pragma once
// The controls page of the help: each on-screen control and what it does, from the text table.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
}

namespace talvorek {

class HelpControl : public ostov::Component {
 public:
  OSTOV_COMPONENT(HelpControl)

  ostov::Handle<ostov::Label> TextHeader, TextControl, TextFire, TextMenu, TextAuto, TextCorrect, TextZoom, TextScope,
      TextWeapon, TextMode, TextDropDown, TextCorrector, TextColor, TextWheel;

 protected:
  void Start() override;
};

}  // namespace talvorek
