#pragma once
// A screen in the world that shows what a camera sees (a monitor, a spotting display): the camera
// draws into a picture of its own, and this mesh wears it. The camera draws only while the
// screen is enabled; with no drawing at all nothing is made.

#include <memory>

#include "engine/render/components.h"

namespace ostov {

class RenderTexture;

class CameraScreen : public MeshRenderer {
 public:
  OSTOV_COMPONENT(CameraScreen)

  Handle<ostov::Camera> Source;  // the camera whose picture is shown
  Vec2 Resolution{512, 384};     // px of the picture, 16..2048

  void Submit(RenderScene& scene) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<RenderTexture> _picture;
  bool _worn = false;  // the picture is on this screen's material
};

}  // namespace ostov
