#pragma once
// The help over the shooting screen: the keys that work the controls, as the body's key table
// lists them, and a button that closes it through the rig.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
}

namespace talvorek {

class HelpOverlay : public ostov::Component {
 public:
  OSTOV_COMPONENT(HelpOverlay)
  ostov::Handle<ostov::Label> Keys;   // the keys, one row a line
  ostov::Handle<ostov::Label> Texts;  // what each row does, beside them

  // Closes the help through the scene's player rig.
  void Close();

 protected:
  void Start() override;
};

}  // namespace talvorek
