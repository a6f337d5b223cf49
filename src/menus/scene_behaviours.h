#pragma once
// Small behaviours of mission scenes and screens: an activity that hands out cartridges by
// rifle, a canvas at the display's own size, a corner camera that follows the screen's shape,
// a narrow fixed camera, an object that removes itself after a while, and a resize notice.

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace talvorek {

class OtherActivity : public ostov::Component {
 public:
  OSTOV_COMPONENT(OtherActivity)

  bool IsDistributeAllwaysWithWeaponDepend = true;  // the rifle decides how many, not the caller

  // The cartridges a rifle gets from an activity; 0 for no rifle.
  static int CartridgesFor(int rifleKind);
  void Distribute(int count);

 protected:
  void Start() override;
};

class ReticleScaler : public ostov::Component {
 public:
  OSTOV_COMPONENT(ReticleScaler)

 protected:
  void Start() override;
};

class AspectCameraScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(AspectCameraScript)

  // x, y, width, height, 0..1 from the bottom-left corner, for a screen of `aspect`.
  static ostov::Vec4 CornerRect(float aspect);
  void UpdateCameraRect(float width, float heigt, bool isUse);
  void Application_windowSizeChanged(int, int) { UpdateCameraRect(0, 0, false); }
  void p_OnOrientationChange(int) { UpdateCameraRect(0, 0, false); }
  void PlaginExecute_OnWindowsSizeChange(int, int) { UpdateCameraRect(0, 0, false); }

 protected:
  void Start() override;
};

class CameraZoom : public ostov::Component {
 public:
  OSTOV_COMPONENT(CameraZoom)
  static constexpr float FieldOfView = 1.3750328F;  // degrees

 protected:
  void Start() override;
};

class Destroy : public ostov::Component {
 public:
  OSTOV_COMPONENT(Destroy)
  float _timeDestroy = 0;  // s after the start
  float TimeDestroy() const { return _timeDestroy; }

 protected:
  void Start() override { _left = _timeDestroy; }
  void Update() override;

 private:
  float _left = 0;  // s
};

class WindowChange : public ostov::Component {
 public:
  OSTOV_COMPONENT(WindowChange)
  static WindowChange* Instance() { return instance.Get(); }
  // Told the new width and height (reference units) whenever the rectangle changes size.
  using OnWindowResize = std::function<void(float, float)>;
  std::vector<OnWindowResize> windowResizeEvent;

  // Runs `call` after each change while `owner` lives; nothing in a scene without the notice.
  static void Listen(ostov::Component& owner, std::function<void()> call);

 protected:
  void Awake() override { instance = ostov::Handle<WindowChange>(this); }
  void LateUpdate() override;

 private:
  static inline ostov::Handle<WindowChange> instance;
  ostov::Vec2 _size{-1, -1};
};

}  // namespace talvorek
