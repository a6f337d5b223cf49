#pragma once
// An information panel shown and closed from two buttons.

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class ShowInfo : public ostov::Component {
 public:
  OSTOV_COMPONENT(ShowInfo)

  ostov::Handle<ostov::Object> Info;  // the panel

  void Show();
  void Close();
};

}  // namespace talvorek
