#pragma once
// The about screen: fills its texts from the text table when it opens.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
}

namespace talvorek {

class AboutGame : public ostov::Component {
 public:
  OSTOV_COMPONENT(AboutGame)

  ostov::Handle<ostov::Label> TextHeader;
  ostov::Handle<ostov::Label> Text1;
  ostov::Handle<ostov::Label> Text2;
  ostov::Handle<ostov::Label> Text3;
  ostov::Handle<ostov::Label> Text4;

 protected:
  void Start() override;
};

}  // namespace talvorek
