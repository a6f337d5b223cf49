#pragma once
// Keeps a 3D preview inside a rectangle of the interface whatever the screen's shape: each
// frame the object is moved along the main camera's view so that the longest side of its meshes
// spans the rectangle's width and their middle stands at the rectangle's centre. A squarer
// screen thus gets a smaller rifle, not a clipped one.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class UiRect;
}

namespace talvorek {

class PreviewFrame : public ostov::Component {
 public:
  OSTOV_COMPONENT(PreviewFrame)

  ostov::Handle<ostov::UiRect> Frame;   // where the model should show
  ostov::Handle<ostov::UiRect> Screen;  // a rectangle over the whole screen

 protected:
  void LateUpdate() override;
};

}  // namespace talvorek
