#pragma once
// Arrows at the edge of the shooting screen that point at living enemy soldiers out of view:
// each sits on an ellipse round the screen's centre, turned toward its soldier, and hides while
// the soldier is in the picture of the camera in use. Refreshed every 0.05 s.

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {
class Camera;
class Object;
class UiImage;
}  // namespace ostov

namespace talvorek {

class MiniMap : public ostov::Component {
 public:
  OSTOV_COMPONENT(MiniMap)

  static constexpr float DELAY_VERIFY = 0.05F;  // s between refreshes

  struct ArrowInfo {
    ostov::Handle<ostov::UiImage> Image;
    ostov::Handle<ostov::Object> Object;
  };

  ostov::Handle<ostov::UiImage> OffScreenSprite;  // the arrow template; its parent holds every arrow
  ostov::Vec3 objectPoolPos{0, 0, 0};             // where new arrows wait before their first placing
  std::vector<ArrowInfo> forDeleted;

  ostov::Camera* RifleCamera() const { return _rifleCamera.Get(); }
  void SetRifleCamera(ostov::Handle<ostov::Camera> camera) { _rifleCamera = std::move(camera); }
  ostov::Camera* BinocleCamera() const { return _binocleCamera.Get(); }
  void SetBinocleCamera(ostov::Handle<ostov::Camera> camera) { _binocleCamera = std::move(camera); }

  // Destroys every arrow and builds them again for the soldiers there are now.
  void Recreate();
  const std::vector<ArrowInfo>& Arrows() const { return _arrows; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Create();
  void Clear();
  void Refresh();
  ostov::Camera* ActiveCamera() const;
  // Places one arrow for camera `camera`; throws when it cannot.
  void Place(const ArrowInfo& arrow, const ostov::Camera& camera);

  std::vector<ArrowInfo> _arrows;
  ostov::Handle<ostov::Camera> _rifleCamera;
  ostov::Handle<ostov::Camera> _binocleCamera;
  ostov::Handle<ostov::Camera> _mainCamera;
  float _delayVerify = 0.5F;  // s until the next refresh
};

}  // namespace talvorek
