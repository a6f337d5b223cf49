#pragma once
// A camera that shows what it sees on one of three displays, standing for the 50, 100 and 300 m
// lines: a button moves it to that line's viewpoint and, a moment later, a snapshot as large as
// the screen appears on the display's screen ("WHITE MATTE" in its material's name).

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {
class Camera;
class RenderTexture;
}  // namespace ostov

namespace talvorek {

class RenderGrabTexture : public ostov::Component {
 public:
  OSTOV_COMPONENT(RenderGrabTexture)
  static constexpr const char* ScreenMaterial = "WHITE MATTE";
  static constexpr float SnapshotDelay = 0.1F;  // s from a click to its snapshot

  ostov::Handle<ostov::Object> RenderObject;  // the display that shows the snapshot
  ostov::Vec3 CameraPosition50{0, 0, 0};      // local viewpoints of the three lines
  ostov::Vec3 CameraPosition100{0, 0, 0};
  ostov::Vec3 CameraPosition300{0, 0, 0};
  ostov::Handle<ostov::Object> Display50;
  ostov::Handle<ostov::Object> Display100;
  ostov::Handle<ostov::Object> Display300;

  void Click1();
  void Click2();
  void Click3();
  // A new snapshot from the same viewpoint.
  void Click4();
  // A new screen-sized picture on every "WHITE MATTE" material of the display.
  void UpdateCameraRect();

  const std::shared_ptr<ostov::RenderTexture>& Texture() const { return _texture; }
  // Snapshots taken since the scene started.
  int Snapshots() const { return _snapshots; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Show(const ostov::Vec3& viewpoint, const ostov::Handle<ostov::Object>& display);
  ostov::Camera* Snapshot();

  std::shared_ptr<ostov::RenderTexture> _texture;
  float _delayVerify = -1;  // s to the next snapshot; none while 0 or less
  ostov::Handle<ostov::Camera> _snapshot;
  int _rendersBefore = 0;  // the second eye's pictures before the snapshot now due
  int _snapshots = 0;
};

}  // namespace talvorek
