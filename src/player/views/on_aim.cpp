/*
 * Switches the player between the main camera and an optic's camera rig and keeps the rig's
 * magnification right. OnOf drives a switch: it flips the aiming flag in WeaponState first, then
 * sets culling masks and depths, then the optic's models, cameras and projection, and last the
 * arms' animation and the panels, so the later steps work from the new state. Cameras are found by
 * tag and kept in handles that may be empty. LateUpdate writes the projection again when the
 * picture's shape changes. Derived views put in their own tags, zoom and steps through the virtual
 * methods.
 */
#include "player/views/on_aim.h"

#include <cmath>
#include <optional>

#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectable.h"
#include "engine/world/sky.h"
#include "player/body/correctors_hide.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/devices/turret_wheels.h"
#include "player/layers.h"
#include "player/views/scope_projection.h"

namespace talvorek {

namespace {

constexpr float kClipDelay = 0.5F;    // seconds the near clip is held after a switch
constexpr int kDisplaySize = 1024;    // pixels per side of the scope display's pictures
constexpr float kAimDepth = 50;       // the optic cameras draw over the main camera
constexpr float kViewPortFov = 3.5F;  // degrees, the eyepiece camera's view

// Gives the first match or null. Parts of the rig that may be inactive when looked up have to be
// asked for with includeInactive.
ostov::Object* FirstTagged(const ostov::World& world, const char* tag, bool includeInactive = false) {
  auto found = world.FindWithTag(tag, includeInactive);
  return found.empty() ? nullptr : found.front();
}

// Switches the renderer alone, so the object's own active state is left as it was.
void ShowRenderer(ostov::Object* object, bool show) {
  if (object == nullptr) return;
  if (auto* renderer = object->GetComponent<ostov::MeshRenderer>()) renderer->SetEnabled(show);
}

// The round field of the reticle a sight shows, in half heights of its view: the magnified
// picture need be drawn only within it. 0 when it shows none.
float EyepieceOf(ostov::Object* reticle) {
  if (reticle == nullptr) return 0;
  const auto* renderer = reticle->GetComponent<ostov::MeshRenderer>();
  // A hidden reticle counts as none.
  if (renderer == nullptr || !renderer->Enabled()) return 0;
  const ostov::Material* material = renderer->GetMaterial(0);
  return material != nullptr && material->shader == "optics/reticle" ? material->GetFloat("Eyepiece", 0) : 0;
}

void ShowFirstImage(ostov::Object* object, bool show) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponentInChildren<ostov::Graphic>(true)) image->SetEnabled(show);
}

// The main camera's layers while aiming with the scope display on: all but the seven named here.
std::uint32_t AimingMask() {
  using namespace Layers;
  return ~(Bit(Weapon) | Bit(Player) | Bit(Hand) | Bit(Wheels) | Bit(WheelStub) | Bit(SightReticel) |
           Bit(SkopeViewPort));
}

// The tunable rifles carry the scope the player chose; the others have their own optic.
bool TakesChosenScope(RiflesEnum rifle) { return IsOrsis(rifle); }

}  // namespace

// The flag and the controls change together. SkopeClick tests the flag itself, so a click is
// refused even where no control is set.
void OnAim::SetIsEnableSkopeButton(bool value) {
  _isEnableSkopeButton = value;
  for (auto* toggle : {RifleToggle.Get(), BinocleToggle.Get(), MeteoToggle.Get()})
    if (toggle != nullptr) toggle->SetInteractable(value);
  if (SkopeButton) SkopeButton->SetInteractable(value);
}

void OnAim::SkopeClick() {
  // With the last argument true, a click from the normal view only starts the arms' animation,
  // while a click during aiming leaves the view at once.
  if (IsEnableSkopeButton()) OnOf(true, true, true, true);
}

void OnAim::Start() { StartOptic(); }

void OnAim::StartOptic() {
  if (MaxBut) MaxBut->SetActive(false);
  if (MinBut) MinBut->SetActive(false);
  _renderingPath = GameSettings::IsForwardRendering ? RenderingPath::Forward : RenderingPath::DeferredShading;
  FindMainCamera();
  // Taken before a switch changes the mask, because leaving the view restores this value.
  if (_mainCamera) _oldMask = _mainCamera->CullingMask;
  // Without the scope display the mask for aiming is 0, so the main camera then draws no layer.
  _oldMaskViewPort = GameSettings::IsEnableScopeDisplay() ? AimingMask() : 0;
  ReinitCamera();
}

void OnAim::FindMainCamera() {
  ostov::Camera* main = ostov::Camera::Main(GetWorld());
  if (main == nullptr) {
    if (ostov::Object* tagged = FirstTagged(GetWorld(), "MainCamera")) main = tagged->GetComponent<ostov::Camera>();
  }
  _mainCamera = main;
}

void OnAim::FindCameras(bool withViewPort) {
  const CameraTags tags = Tags();
  const ostov::World& world = GetWorld();
  ostov::Object* aim = FirstTagged(world, tags.aim);
  if (aim == nullptr) {
    // With nothing under the aim tag, a MainCamera-tagged object named AimCamera serves instead;
    // of several, the last one wins.
    for (ostov::Object* o : world.FindWithTag("MainCamera"))
      if (o->Name == "AimCamera") aim = o;
  }
  _cameraObject = aim;
  _camera = aim != nullptr ? aim->GetComponent<ostov::Camera>() : nullptr;
  ostov::Object* dop = FirstTagged(world, tags.reticle, true);
  _cameraObjectDop = dop;
  _cameraDop = dop != nullptr ? dop->GetComponent<ostov::Camera>() : nullptr;
  // Left null without the scope display, so the later steps for the eyepiece camera drop out at
  // their null checks.
  ostov::Object* port = withViewPort ? FirstTagged(world, tags.viewPort, true) : nullptr;
  _cameraObjectViewPort = port;
  _cameraViewPort = port != nullptr ? port->GetComponent<ostov::Camera>() : nullptr;
}

void OnAim::RecreateCamerObjects() { FindCameras(GameSettings::IsEnableScopeDisplay()); }

void OnAim::ReinitCamera() {
  if (!_mainCamera) {
    FindMainCamera();
    if (_mainCamera) _oldMask = _mainCamera->CullingMask;
  }
  // Makes the next WriteProjection take a fresh base matrix from its camera instead of rescaling
  // the saved one.
  _isInint = false;
  FindCameras(GameSettings::IsEnableScopeDisplay());
  // The renderer has one path: the forward choice draws with the simple lighting, the deferred choice
  // with the richer one, whatever the quality level would pick.
  const bool rich = _renderingPath == RenderingPath::DeferredShading;
  for (ostov::Camera* camera : {_mainCamera.Get(), _camera.Get(), _cameraDop.Get(), _cameraViewPort.Get()})
    if (camera != nullptr) camera->RichLighting = rich;
  if (!_camera) return;
  _camera->Clear = ostov::ClearMode::Sky;
  _camera->FieldOfView = 1;
  if (_cameraDop) {
    _cameraDop->Clear = ostov::ClearMode::DepthOnly;
    _cameraDop->FieldOfView = 1;
  }
  if (_cameraViewPort) {
    _cameraViewPort->Clear = ostov::ClearMode::DepthOnly;
    // Only a view of 26 degrees or more is replaced: 60 becomes 3.5, while 20 stays 20.
    if (_cameraViewPort->FieldOfView >= 26) _cameraViewPort->FieldOfView = kViewPortFov;
  }
  if (_mainCamera) _mainCamera->Clear = ostov::ClearMode::Sky;
}

// The distance is copied at the moment of the call, so a later change to the main camera's far
// clip needs another call; OnOffMainCamerCullingMask ends with one.
void OnAim::UpdateFarClippingPlanes() {
  if (!_mainCamera) return;
  for (ostov::Camera* camera : {_camera.Get(), _cameraDop.Get(), _cameraViewPort.Get()})
    if (camera != nullptr) camera->FarClip = _mainCamera->FarClip;
}

std::optional<float> OnAim::Zoom() const {
  if (!WeaponState::Rifle) return std::nullopt;
  return WeaponState::Rifle->CurrentIncreaseRate;
}

std::optional<float> OnAim::ReticleZoom() const {
  const auto& scope = WeaponState::CurrentSkope();
  // A second-plane scope that goes up to 12 and stands at 4 gives 12 for the reticle camera, while
  // the aim camera is written at 4. A rifle with its own optic gets the current power for both.
  const bool secondPlane =
      TakesChosenScope(WeaponState::CurrentRifleType) && scope && scope->FocalPlane() == FocalPlane::Second;
  if (secondPlane) return static_cast<float>(scope->MaxZoom());
  return Zoom();
}

bool OnAim::HasZoomableOptic() const { return WeaponState::Rifle && WeaponState::Rifle->IsZoomedScope; }

void OnAim::WriteProjection(ostov::Camera& camera, float zoom) {
  const float fov = _mainCamera ? _mainCamera->FieldOfView : 60.0F;
  const float k = ProjectionScale(fov, zoom, MegaScale);
  // The base is taken once and shared. SetMagnification writes the aim camera first, so the
  // reticle camera is scaled from the aim camera's matrix, not from its own.
  if (!_isInint) {
    camera.ResetProjection();
    matrix = camera.Projection();
    _isInint = true;
  }
  // The result is stored and fed in again at the next call, so the new scale has to replace the
  // old one; if it were multiplied in, successive zoom steps would pile up.
  matrix = WithProjectionScale(matrix, k, camera.Aspect());
  camera.SetProjection(matrix);
  _writtenAspect = camera.Aspect();
}

void OnAim::SetMagnification() {
  FindCameras(GameSettings::IsEnableScopeDisplay());
  const std::optional<float> zoom = Zoom();
  // Without an aim camera or a device in hand, MegaScale and the written projections keep their
  // last values.
  if (!_camera || !zoom) return;
  const bool hasScope = WeaponState::CurrentSkope() != nullptr;
  MegaScale = MegaScaleFor(WeaponState::CurrentRifleType, WeaponState::CurrentScopeType, hasScope, MegaScale);
  // Set before WriteProjection, which may reset the camera's projection and read it back as the
  // base.
  _camera->FieldOfView = 1;
  WriteProjection(*_camera, *zoom);
  if (_cameraDop) {
    _cameraDop->FieldOfView = 1;
    if (const std::optional<float> reticle = ReticleZoom()) WriteProjection(*_cameraDop, *reticle);
  }
  // The look slows down with the power.
  for (auto* rotator : GetWorld().FindAll<SniperSimpleMoseRotator>())
    if (rotator->GetObject().Layer == Layers::Player) rotator->SetRotationSpeed();
}

void OnAim::SkopeObjectOnOff(std::optional<bool> enable) {
  ostov::Object* skope = FirstTagged(GetWorld(), SkopeObjectName().c_str(), true);
  if (skope == nullptr) return;
  const bool aiming = WeaponState::IsAiming();
  // A given enable wins. Otherwise a mesh surface also shows in the normal view when the display
  // option is on and the optic allows it; the image branch below follows aiming alone.
  const bool show = enable.value_or(aiming || (IsShowCameraWhenNotAiming() && GameSettings::IsEnableScopeDisplay()));
  if (auto* renderer = skope->GetComponent<ostov::MeshRenderer>()) {
    renderer->SetEnabled(show);
  } else if (auto* image = skope->GetComponentInChildren<ostov::Graphic>(true)) {
    image->SetEnabled(enable.value_or(aiming));
  }
}

void OnAim::SkopeCamera() {
  const bool aiming = WeaponState::IsAiming();
  const bool display = GameSettings::IsEnableScopeDisplay();
  SkopeObjectOnOff();
  ostov::Object* reticle = FirstTagged(GetWorld(), "SightReticle", true);
  // Has to come before EyepieceOf further down, which answers 0 for a disabled renderer.
  ShowRenderer(reticle, aiming);
  if (display) ShowRenderer(FirstTagged(GetWorld(), "SkopeViewPort", true), aiming);
  ShowFirstImage(FirstTagged(GetWorld(), "Rangefinder", true), aiming);
  FindCameras(display);
  // The models are already switched by now; without an aim camera the main camera keeps its target
  // and its enabled state.
  if (!_camera) return;
  // Held to the eye, the optic looks closely: far out the ground is drawn finer and keeps its
  // fine paint. On the scope's display beside the eye it is a glance like any other.
  _camera->CloseLook = aiming;
  SetMagnification();
  const bool cameraOn = aiming || (IsShowCameraWhenNotAiming() && display);
  _camera->SetEnabled(cameraOn);
  // Beyond the reticle's eyepiece its tube is black: the world is drawn only within it. The
  // scope display shows the picture on a surface of its own instead, all of it.
  const float eyepiece = aiming && !display ? EyepieceOf(reticle) : 0.0F;
  _camera->Aperture = eyepiece;
  if (_cameraDop) _cameraDop->Aperture = eyepiece;
  if (display) {
    if (!MainCameraViewPortRenderTexture)
      MainCameraViewPortRenderTexture = std::make_shared<ostov::RenderTexture>(kDisplaySize, kDisplaySize);
    if (!CameraRenderTexture) CameraRenderTexture = std::make_shared<ostov::RenderTexture>(kDisplaySize, kDisplaySize);
    // The two cameras trade places: while aiming the main camera fills its texture and the aim
    // camera has no texture target, otherwise it is the other way round.
    if (_mainCamera) _mainCamera->Target = aiming ? MainCameraViewPortRenderTexture : nullptr;
    _camera->Target = aiming ? nullptr : CameraRenderTexture;
    // Written once more because the change of target can change the aspect: the textures are
    // square, 1024 by 1024, and a screen seldom is.
    SetMagnification();
  } else if (_mainCamera) {
    // Here cameraOn equals aiming, so the main camera and the aim camera are not left on together.
    _mainCamera->SetEnabled(!aiming);
  }
  if (_cameraDop) _cameraDop->SetEnabled(cameraOn);
  if (_cameraViewPort) _cameraViewPort->SetEnabled(aiming);
}

void OnAim::OnOffMainCamerCullingMask(bool isOldMask) {
  if (!_camera) FindCameras(GameSettings::IsEnableScopeDisplay());
  if (!_mainCamera) return;
  if (!WeaponState::IsAiming() || isOldMask) {
    _mainCamera->CullingMask = _oldMask;
    _mainCamera->Clear = ostov::ClearMode::Sky;
    for (ostov::Camera* camera : {_camera.Get(), _cameraDop.Get(), _cameraViewPort.Get()})
      if (camera != nullptr) camera->Depth = 0;
  } else {
    if (!GameSettings::IsEnableScopeDisplay()) _mainCamera->Clear = ostov::ClearMode::Nothing;
    _mainCamera->CullingMask = _oldMaskViewPort;
    if (_camera) {
      _camera->Clear = ostov::ClearMode::Sky;
      // Depths 50, 51 and 52 stack the aim picture, the reticle and the eyepiece in that order.
      // The upper two clear depth alone, which keeps the picture beneath them.
      _camera->Depth = kAimDepth;
    }
    if (_cameraDop) {
      _cameraDop->Clear = ostov::ClearMode::DepthOnly;
      _cameraDop->Depth = kAimDepth + 1;
    }
    if (_cameraViewPort) {
      _cameraViewPort->Clear = ostov::ClearMode::DepthOnly;
      _cameraViewPort->Depth = kAimDepth + 2;
    }
  }
  UpdateFarClippingPlanes();
}

// Entering with enableByAnimationEvent true only raises the arms' animator bool; the state waits
// for a later call with it false. Leaving, or any call with it false, flips the state at once.
// animationEnable counts only on a flip, because startAnim does not read its second argument, and
// panelsEnable lets the correction panels be refreshed.
void OnAim::OnOf(bool animationEnable, bool /*scopeButtonEnable*/, bool panelsEnable, bool enableByAnimationEvent) {
  if (_mainCamera) _mainCamera->NearClip = _mainCameraNearClipPlane;
  _delayClipPlane = kClipDelay;
  if (!enableByAnimationEvent || WeaponState::IsAiming()) {
    // Tested before the flip, so the reticle flag is cleared on leaving the view, not on entering
    // it.
    if (WeaponState::IsAiming()) WeaponState::IsScopeReticleOn = false;
    WeaponState::SetIsAiming(!WeaponState::IsAiming());
    OnOffMainCamerCullingMask(false);
    SkopeCamera();
    if (animationEnable) startAnim(WeaponState::IsAiming(), true);
    AfterOnOf(panelsEnable);
  } else {
    startAnim(true, animationEnable);
  }
  // Runs on both paths. While the arms are only starting to rise the flag is still false, so the
  // sky stays with the main camera.
  if (ostov::SkySystem* sky = ostov::SkySystem::Find(GetWorld()))
    sky->SetCamera(WeaponState::IsAiming() && _camera ? _camera.Get() : _mainCamera.Get());
}

void OnAim::startAnim(bool en, bool /*animationEnable*/) {
  // The parameter name is virtual, so each kind of view can drive its own bool on the same tagged
  // arms.
  for (ostov::Object* o : GetWorld().FindWithTag("AimControl")) {
    if (auto* animator = o->GetComponent<ostov::Animator>()) animator->SetBool(AimParameter(), en);
  }
}

void OnAim::ShowZoomButtons(bool show) {
  if (MaxBut) MaxBut->SetActive(show);
  if (MinBut) MinBut->SetActive(show);
}

void OnAim::AfterOnOf(bool panelsEnable) {
  if (panelsEnable) OnOfCorrectors(!WeaponState::IsAiming());
  // Read after the flip, so the buttons go away as the view is left.
  ShowZoomButtons(HasZoomableOptic() && WeaponState::IsAiming());
}

void OnAim::OnOfCorrectors(bool /*isSwitchOff*/) {
  // Arcade mode returns before touching a panel, so the panels keep whatever state they had.
  if (GameSettings::IsArcade) return;
  const bool show = GameSettings::IsShowCorrect;
  for (const char* tag : {"WheelHorizontalPanel", "WheelVerticalPanel"}) {
    // Inactive panels are searched too, and only their components are switched.
    for (ostov::Object* o : GetWorld().FindWithTag(tag, true)) {
      ShowRenderer(o, show);
      if (auto* camera = o->GetComponent<ostov::Camera>()) camera->SetEnabled(show);
      if (auto* drum = o->GetComponent<WheelPanelPicture>()) drum->SetEnabled(show);
    }
  }
  if (LeftRamkaComponent) LeftRamkaComponent->SetActive(show);
  if (RigthRamkaComponent) RigthRamkaComponent->SetActive(show);
  // The turret wheels come back into sight for a while as the scope comes up, so that a player
  // finds them where they faded.
  if (show && WeaponState::IsAiming())
    for (CorrectorsHide* panels : GetWorld().FindAll<CorrectorsHide>()) {
      panels->LeftSwitchOn();
      panels->RigthSwitchOn();
    }
}

void OnAim::LateUpdate() {
  // A set projection keeps its width: when the picture's shape changes (a turned or resized
  // screen) the magnification is written again, or the reticle would stop being true across.
  if (_camera && _camera->Enabled() && _camera->HasProjection() && _camera->Aspect() != _writtenAspect)
    SetMagnification();
  // At rest the delay is zero or below, so nothing counts down. A switch sets it to 0.5, about 30
  // frames at 60 a second; the near clip is written again when it runs out, and another switch in
  // between starts the count afresh.
  if (_delayClipPlane <= 0) return;
  _delayClipPlane -= Clock().DeltaTime;
  if (_delayClipPlane <= 0 && _mainCamera) _mainCamera->NearClip = _mainCameraNearClipPlane;
}

OSTOV_DESCRIBE(OnAim) {
  // Published as a property rather than a field, so setting it by name goes through the setter and
  // the controls follow the flag.
  type.Property("IsEnableSkopeButton", &OnAim::IsEnableSkopeButton, &OnAim::SetIsEnableSkopeButton)
      .Field("RifleToggle", &OnAim::RifleToggle)
      .Field("BinocleToggle", &OnAim::BinocleToggle)
      .Field("MeteoToggle", &OnAim::MeteoToggle)
      .Field("SkopeButton", &OnAim::SkopeButton)
      .Field("MaxBut", &OnAim::MaxBut)
      .Field("MinBut", &OnAim::MinBut)
      .Field("LeftRamkaComponent", &OnAim::LeftRamkaComponent)
      .Field("RigthRamkaComponent", &OnAim::RigthRamkaComponent)
      .Field("MegaScale", &OnAim::MegaScale);
  // Pointers to virtual methods dispatch on the object, so SkopeCamera or OnOf called through this
  // entry runs a derived view's override.
  type.Method("SkopeClick", &OnAim::SkopeClick)
      .Method("SetMagnification", &OnAim::SetMagnification)
      .Method("ReinitCamera", &OnAim::ReinitCamera)
      .Method("SkopeCamera", &OnAim::SkopeCamera)
      .Method("OnOf", &OnAim::OnOf)
      .Method("OnOffMainCamerCullingMask", &OnAim::OnOffMainCamerCullingMask)
      .Method("UpdateFarClippingPlanes", &OnAim::UpdateFarClippingPlanes);
}

// Start and SkopeCamera are empty in this type, so the inherited OnOf flips the aiming state and
// drives the animation without switching optic cameras on or off.
OSTOV_DESCRIBE(OnAimMeteo) { type.Extends<OnAim>(); }

}  // namespace talvorek
