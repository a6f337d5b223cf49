#pragma once
// The panel beside a selection screen's toggles: what the chosen operation is, and a button
// to its leaderboard where it has one. It fills itself each time it is shown.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
class Object;
}  // namespace ostov

namespace talvorek {

class SelectOperationScript;

class OperationInfo : public ostov::Component {
 public:
  OSTOV_COMPONENT(OperationInfo)

  ostov::Handle<SelectOperationScript> SelectScrip;
  ostov::Handle<ostov::Label> Info;
  ostov::Handle<ostov::Object> StatisticButton;

 protected:
  void OnEnable() override;
};

}  // namespace talvorek
