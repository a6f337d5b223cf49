#pragma once
// A range readout: the distance to what lies under the centre of the screen, within 250 m. The
// rifle's night and thermal sights show it over their picture.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Camera;
class Label;
}  // namespace ostov

namespace talvorek {

class RangeFinder : public ostov::Component {
 public:
  OSTOV_COMPONENT(RangeFinder)
  static constexpr float kReach = 250;  // metres

 protected:
  void Start() override;
  void Update() override;

 private:
  ostov::Handle<ostov::Label> _text;
  ostov::Handle<ostov::Camera> _mainCamera;
};

}  // namespace talvorek
