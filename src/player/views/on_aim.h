#pragma once
// Looking through the rifle scope: the switch from the main camera to the magnified camera rig
// of the held optic (aim, reticle and eyepiece cameras), its magnification, the reticle, the
// correction panels and the arms' aim animation. The binocular and weather-station views
// derive from it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Button;
class Camera;
class Object;
class RenderTexture;
class Toggle;
}  // namespace ostov

namespace talvorek {

// How the view's cameras draw. The renderer has one forward path: the forward choice lights as
// the quality level says, the deferred one always with the richer lighting.
enum class RenderingPath { Forward, DeferredShading };

class OnAim : public ostov::Component {
 public:
  OSTOV_COMPONENT(OnAim)

  // Whether the aim toggles work; switched off from a reload's start to its end.
  bool IsEnableSkopeButton() const { return _isEnableSkopeButton; }
  void SetIsEnableSkopeButton(bool value);

  ostov::Handle<ostov::Toggle> RifleToggle, BinocleToggle, MeteoToggle;  // the HUD's device toggles
  ostov::Handle<ostov::Button> SkopeButton;                              // the aim button
  // Targets of the scope display: the main camera's picture while aiming, the aim camera's while
  // not (shown on the scope model). Made at the first switch when the option is on and none is set.
  std::shared_ptr<ostov::RenderTexture> MainCameraViewPortRenderTexture;
  std::shared_ptr<ostov::RenderTexture> CameraRenderTexture;
  ostov::Handle<ostov::Object> MaxBut, MinBut;                           // the zoom-in and zoom-out buttons
  ostov::Handle<ostov::Object> LeftRamkaComponent, RigthRamkaComponent;  // frames round the correction panels
  float MegaScale = 3;  // magnification scale factor, set by rifle kind; 1..

  // The aim button: switches the view when the aim toggles work.
  void SkopeClick();
  // Writes the optic's projection from its current magnification.
  virtual void SetMagnification();
  // Enters or leaves the view (see the definition for the four switches).
  virtual void OnOf(bool animationEnable, bool scopeButtonEnable, bool panelsEnable, bool enableByAnimationEvent);
  // Finds the main camera and the optic cameras again and sets them up.
  void ReinitCamera();
  // The main camera's culling and the optic cameras' depths for the current aiming state;
  // with `isOldMask` the normal view whatever the state.
  void OnOffMainCamerCullingMask(bool isOldMask);
  // The optic cameras see as far as the main camera.
  void UpdateFarClippingPlanes();
  // Shows or hides the optic's model, reticle and cameras for the current aiming state.
  virtual void SkopeCamera();
  // The scope model's display surface: shown per the aiming state, or per `enable` when given.
  virtual void SkopeObjectOnOff(std::optional<bool> enable = std::nullopt);
  // Finds the three optic cameras again, nothing more.
  virtual void RecreateCamerObjects();
  // The correction panels per the options; `isSwitchOff` is not read (the options decide).
  virtual void OnOfCorrectors(bool isSwitchOff);

  virtual bool IsShowCameraWhenNotAiming() const { return true; }
  virtual std::string SkopeObjectName() const { return "SkopeCamera"; }
  // A horizontal default field of view, degrees; the magnification does not use it.
  virtual float HORIZONTAL_DEFAULT_FOVX() const { return 60; }

  // What the last magnification wrote; for the HUD and tests.
  ostov::Camera* AimCamera() const { return _camera.Get(); }
  ostov::Camera* ReticleCamera() const { return _cameraDop.Get(); }
  ostov::Camera* ViewPortCamera() const { return _cameraViewPort.Get(); }
  ostov::Camera* MainCamera() const { return _mainCamera.Get(); }

 protected:
  struct CameraTags {
    const char* aim;
    const char* reticle;
    const char* viewPort;
  };
  virtual CameraTags Tags() const { return {"pCam", "pCamDop", "pCamViewPort"}; }
  // The optic's current magnification, or nothing without the device.
  virtual std::optional<float> Zoom() const;
  // The magnification the reticle camera is drawn at: the current one for a first-plane optic,
  // the highest for a second-plane scope (its reticle keeps its size and is true there).
  virtual std::optional<float> ReticleZoom() const;
  virtual bool HasZoomableOptic() const;
  virtual void startAnim(bool en, bool animationEnable);
  virtual void AfterOnOf(bool panelsEnable);
  // The animator bool of the arms that follows the aiming state.
  virtual const char* AimParameter() const { return "IsAiming"; }

  void Start() override;
  void LateUpdate() override;

  // Scene start for the optics with cameras.
  void StartOptic();
  void FindCameras(bool withViewPort);
  void ShowZoomButtons(bool show);

 private:
  void WriteProjection(ostov::Camera& camera, float zoom);
  void FindMainCamera();

  bool _isEnableSkopeButton = true;
  RenderingPath _renderingPath = RenderingPath::Forward;
  ostov::Handle<ostov::Object> _cameraObject, _cameraObjectViewPort, _cameraObjectDop;
  ostov::Handle<ostov::Camera> _camera, _cameraViewPort, _cameraDop;
  ostov::Mat4 matrix{0.0F};  // the aim camera's projection, saved and then rescaled
  bool _isInint = false;     // `matrix` holds a saved projection
  ostov::Handle<ostov::Camera> _mainCamera;
  float _mainCameraNearClipPlane = 0.01F;  // metres, the main camera's near clip round a switch
  std::uint32_t _oldMask = ~0U;            // the main camera's normal culling mask
  std::uint32_t _oldMaskViewPort = 0;      // its mask while aiming
  float _delayClipPlane = -1;              // seconds until the near clip is set again; -1 off
  float _writtenAspect = 0;                // width / height the projection was last written for
};

// The weather station: no magnified camera; the rig switches its view itself.
class OnAimMeteo : public OnAim {
 public:
  OSTOV_COMPONENT(OnAimMeteo)
  void SkopeCamera() override {}

 protected:
  void Start() override {}
};

}  // namespace talvorek
