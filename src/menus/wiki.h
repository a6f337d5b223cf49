#pragma once
// The guide to long-range shooting: its header from the text table when it opens.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
}

namespace talvorek {

class Wiki : public ostov::Component {
 public:
  OSTOV_COMPONENT(Wiki)

  ostov::Handle<ostov::Label> TextHeader;
  ostov::Handle<ostov::Label> TextInfo;

 protected:
  void Start() override;
};

}  // namespace talvorek
