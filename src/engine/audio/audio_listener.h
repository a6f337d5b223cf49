#pragma once
// Where the player hears from: the sound device follows this object's position and rotation.
// A scene has one, usually on the main camera.

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {

class AudioListener : public Component {
 public:
  OSTOV_COMPONENT(AudioListener)

 protected:
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};

}  // namespace ostov
