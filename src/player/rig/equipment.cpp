// Building what the player holds: the arms, the held rifle, binoculars and weather station, and
// the models behind them.

#include <memory>
#include <vector>

#include "ballistics/devices/binocularis.h"
#include "ballistics/devices/meteostation.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/prefs/settings_records.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "player/body/correctors_hide.h"
#include "player/body/mini_map.h"
#include "player/body/sniper_first_person_character.h"
#include "player/body/sniper_touch_pad.h"
#include "player/devices/turret_wheels.h"
#include "player/hits/single_player_get_shotting.h"
#include "player/rig/first_person_sniper.h"
#include "player/rig/rig_objects.h"
#include "player/shot/animation_script.h"
#include "player/shot/gun_shot.h"
#include "player/shot/shot_init.h"
#include "player/views/on_aim.h"
#include "player/views/on_aim_binocularis.h"

namespace talvorek {

namespace {

// Content paths of the templates that do not depend on the rifle kind; the held rifle's own path
// comes from HeldRifleFor. The other models hang under the arms template.
constexpr const char* kArmsTemplate = "Prefabs/Rifle";
constexpr const char* kBinocleTemplate = "Prefabs/OnlyBinocularis";
constexpr const char* kMeteoTemplate = "Prefabs/OnlyMeteo2";
constexpr const char* kBinocleReticle8x = "materials/Binocularis/8xReticle";

// The arms model: the arms rig's first child, with the animator.
ostov::Object* ArmsModel(ostov::Object* arms) {
  // Missing arms and arms without children both give null, so a caller has one result to test.
  return arms != nullptr && arms->ChildCount() > 0 ? &arms->Child(0) : nullptr;
}

// Where the devices go: the child "reference" of the arms model.
ostov::Object* Reference(ostov::Object* arms) {
  ostov::Object* model = ArmsModel(arms);
  return model != nullptr ? rig::FindByName(*model, "reference") : nullptr;
}

template <typename T>
T* ComponentOnTagged(const ostov::World& world, const char* tag) {
  ostov::Object* o = rig::FindByTag(world, tag, true);
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}

}  // namespace

std::shared_ptr<IConcreteRifle> FirstPersonSniper::InitRifle(RiflesEnum rifle, bool isOnlyParametersInit) {
  return MakeRifle(rifle, isOnlyParametersInit);
}

// Maps a rifle kind to the model held in the hands and to the family of hand motions that goes
// with it. Several kinds can share an entry, as the four ORSIS kinds do. None gives a default
// entry, and StartAwake builds nothing for an empty path.
FirstPersonSniper::HeldRifleTemplate FirstPersonSniper::HeldRifleFor(RiflesEnum rifle) {
  using S = ::talvorek::RifleSystem;
  switch (rifle) {
    case RiflesEnum::SVD:
      return {"Prefabs/OnlySVD", S::SVD};
    case RiflesEnum::VSS:
      return {"Prefabs/OnlyVSS", S::VSS};
    case RiflesEnum::VSK94:
      return {"Prefabs/OnlyVSK94", S::VSK94};
    case RiflesEnum::VSSK:
      return {"Prefabs/OnlyVSSK", S::VSSK};
    case RiflesEnum::SVU:
      return {"Prefabs/OnlySVU", S::SVU};
    case RiflesEnum::SV98:
      return {"Prefabs/OnlySV98", S::SV98};
    // This kind has a model of its own but shares the hand motions of the SV98.
    case RiflesEnum::SV98338:
      return {"Prefabs/OnlySV98_338", S::SV98};
    case RiflesEnum::ORSIS300:
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS338:
    case RiflesEnum::ORSIS264:
      return {"Prefabs/OnlyT5000", S::T5000};
    // These three have no model of their own: the semi-automatic M110 is held as the
    // semi-automatic SVD, the two bolt actions as the bolt-action T-5000, each with the hands'
    // motions of that family. The rifle model, its tables and its ballistics stay their own.
    case RiflesEnum::M110SASS:
      return {"Prefabs/OnlySVD", S::SVD};
    case RiflesEnum::AWM:
    case RiflesEnum::M40A5:
      return {"Prefabs/OnlyT5000", S::T5000};
    case RiflesEnum::None:
      break;
  }
  return {};
}

// Applies the shadow setting to an object and everything beneath it, walking the tree with an
// explicit stack instead of recursion. The setting is read at the time of the call, so models
// already built keep their value until this runs on them again. Only receiving shadows is touched,
// not casting them.
void FirstPersonSniper::EnableDisableShadow(ostov::Object& tr) {
  std::vector<ostov::Object*> stack{&tr};
  while (!stack.empty()) {
    ostov::Object* o = stack.back();
    stack.pop_back();
    for (ostov::MeshRenderer* mesh : o->GetComponents<ostov::MeshRenderer>())
      mesh->ReceiveShadows = GameSettings::IsShadow;
    for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(&o->Child(i));
  }
}

// Makes new arms beside the body's camera and hangs the rifle model on them. The arms come back
// through the reference parameter and are also kept in _arms. A null result can still leave new
// arms behind, when they have no "reference" or the rifle template fails; StartAwake therefore
// tests the arms separately from the rifle. The old arms are not removed here, so the caller does
// that first.
ostov::Object* FirstPersonSniper::CreateRifle(const std::string& path, ostov::Object*& arms,
                                              ::talvorek::RifleSystem system) {
  ostov::Object& root = GetObject();
  // The arms ride beside the body's camera, wherever the stance puts it.
  const ostov::Camera* eye =
      root.ChildCount() > 0 ? root.Child(0).GetComponentInChildren<ostov::Camera>(true) : nullptr;
  ostov::Object* cameraHolder = eye != nullptr ? eye->GetObject().Parent() : nullptr;
  if (cameraHolder == nullptr) {
    ostov::Log::Warning("{}: the rig has no camera under its body; no arms are made", root.Path());
    return nullptr;
  }
  arms = rig::MakeTemplate(*this, kArmsTemplate, cameraHolder);
  if (arms == nullptr) return nullptr;
  EnableDisableShadow(*arms);
  arms->LocalPosition = {0, 0, 0};
  arms->LocalRotation = ostov::Quat{1, 0, 0, 0};
  // The rifle model below gets the same name, so a lookup by name alone cannot tell the arms from
  // the rifle; use _arms and _rifle.
  arms->Name = "Rifle";
  _arms = arms;

  ostov::Object* reference = Reference(arms);
  if (reference == nullptr) {
    ostov::Log::Warning("{}: the arms have no \"reference\" to hold a rifle", arms->Path());
    return nullptr;
  }
  ostov::Object* rifle = rig::MakeTemplate(*this, path, reference);
  if (rifle == nullptr) return nullptr;
  rifle->Name = "Rifle";
  EnableDisableShadow(*rifle);
  // The arms model needs no null test here, because finding "reference" above already required it.
  // The animator is switched off and on after the rifle is in place, so that whatever it does on
  // being enabled happens with the new child present.
  if (auto* animator = ArmsModel(arms)->GetComponent<ostov::Animator>()) {
    animator->SetEnabled(false);
    animator->SetEnabled(true);
  }
  // Recorded only once the rifle exists; an earlier return leaves the previous system standing,
  // and StartAwake passes whatever is stored here to the animation script.
  _rifleSystem = system;
  return rifle;
}

ostov::Object* FirstPersonSniper::CreateBinocle(const std::string& path, ostov::Object* arms) {
  return CreateDevice(path, arms, "Binocle");
}

ostov::Object* FirstPersonSniper::CreateMeteo(const std::string& path, ostov::Object* arms) {
  return CreateDevice(path, arms, "Meteo");
}

// Shared by the binoculars and the weather station. The device goes under the same "reference"
// object as the rifle, so the arms must exist first; without them, or when the template fails, the
// result is null. It is returned without being hidden, which is left to StartAwake.
ostov::Object* FirstPersonSniper::CreateDevice(const std::string& path, ostov::Object* arms, const char* name) {
  ostov::Object* reference = Reference(arms);
  if (reference == nullptr) return nullptr;
  ostov::Object* device = rig::MakeTemplate(*this, path, reference);
  if (device == nullptr) return nullptr;
  device->Name = name;
  EnableDisableShadow(*device);
  return device;
}

// Resets the shared weapon state, loads the settings, fills in missing kit choices and rebuilds
// the parts asked for. The weapon is built first because it brings new arms, and the other two
// devices hang on those arms. A call that replaces the weapon therefore has to ask for the
// binoculars and the station too if the new arms are to carry them.
void FirstPersonSniper::StartAwake(bool weapon, bool binocle, bool meteostation) {
  GameSettings::HandMode = ::talvorek::HandMode::Rifle;
  GameSettings::IsReticleLigthOn = false;
  WeaponState::MenuOn = false;
  WeaponState::SetIsAiming(false);
  WeaponState::IsScopeReticleOn = false;
  WeaponState::BeginShoting = false;
  WeaponState::RifleState = ::talvorek::RifleState::Ready;

  // Loaded before the lines below, which copy auto reload and the fire button options from the
  // settings to the HUD.
  GameSettingsPrefs().Load(true);
  if (_fireInit) _fireInit->IsAutoReloadCartrideges = GameSettings::IsEnbaleAutoReload;
  if (FireComponentDouble) FireComponentDouble->SetActive(GameSettings::IsEnbaleDoubleFireButton);
  if (GameSettings::IsBigFire && FireComponent)
    if (auto* rect = FireComponent->GetComponent<ostov::UiRect>()) rect->Size = {110, 110};

  // The defaults fill only what is still unset, so a kit chosen before the scene started is kept.
  if (!WeaponState::Environment) WeaponState::Environment = std::make_shared<BaseEnvironment>();
  if (WeaponState::CurrentRifleType == RiflesEnum::None) WeaponState::CurrentRifleType = RiflesEnum::VSK94;
  if (WeaponState::CurrentBinocularisType == BinocularisEnum::None)
    WeaponState::CurrentBinocularisType = BinocularisEnum::x8_SpeedDetector;
  if (WeaponState::CurrentMeteoType == MeteoEnum::None)
    WeaponState::CurrentMeteoType = MeteoEnum::MeteoWithBallisticCalc;

  _currentrifle = WeaponState::CurrentRifleType;
  // The training scene puts the SVD in the hands by changing the rig's own copy; the choice kept
  // in WeaponState stays as it was.
  if (GetObject().GetScene().Name() == "Training1") _currentrifle = RiflesEnum::SVD;

  std::shared_ptr<IGetShooting> provider;
  // The provider is taken out of the old rifle before InitRifle replaces it, so the new rifle goes
  // on reporting to the same one. The exchange also leaves the old rifle without it.
  if (WeaponState::Rifle) provider = std::exchange(WeaponState::Rifle->NetorkShootinProvider, nullptr);

  const ostov::World& world = GetWorld();
  ostov::Object* arms = _arms.Get();
  if (weapon) {
    rig::DestroyDevice(_rifle.Get());
    _rifle.Reset();
    const HeldRifleTemplate held = HeldRifleFor(_currentrifle);
    if (!held.Path.empty()) {
      rig::DestroyDevice(_arms.Get());
      arms = nullptr;
      // CreateRifle sets the local variable arms through its reference parameter, and the
      // binoculars, the station and the animation script further down use that new value.
      _rifle = CreateRifle(held.Path, arms, held.System);
      WeaponState::Rifle = InitRifle(_currentrifle, false);
    }
    std::shared_ptr<IConcreteRifle> rifle = WeaponState::Rifle;
    if (rifle && arms != nullptr) {
      // The campaign provider is created only when the old rifle had none to hand over, which is
      // also the case when there was no old rifle.
      rifle->NetorkShootinProvider = provider ? provider : std::make_shared<SinglePlayerGetShotting>(GetWorld());
      // The camera tagged "pCam" is given both to TargetDirection and to the static
      // ShotInit::RifleCamera, so this has to be repeated whenever the rifle model is replaced.
      if (ostov::Object* scope = rig::FindByTag(world, "pCam", true)) {
        ostov::Camera* camera = scope->GetComponent<ostov::Camera>();
        if (TargetDirection) TargetDirection->SetRifleCamera(camera);
        ShotInit::RifleCamera = camera;
      }

      if (ostov::Object* night = rig::FindByTag(world, "Night", true)) {
        // A rifle that is itself a night weapon turns the shared night flag on. Thermal vision is
        // tested first below, so with both flags set the rifle gets thermal vision and not night
        // vision.
        if (WeaponIsNigth()) WeaponState::IsNight = true;
        if (WeaponState::IsThermo) {
          rifle->IsThermoVisionEnable = true;
        } else if (WeaponState::IsNight) {
          rifle->IsNightVisionEnable = true;
        }
        if (WeaponState::IsThermo || WeaponState::IsNight) {
          if (auto* mesh = night->GetComponent<ostov::MeshRenderer>()) mesh->SetEnabled(true);
        } else {
          night->SetActive(false);
        }
      }
      if (ostov::Object* silencer = rig::FindByTag(world, "Glushitel", true)) {
        if (WeaponState::IsGlushitel) {
          if (auto* mesh = silencer->GetComponent<ostov::MeshRenderer>()) mesh->SetEnabled(true);
          // The bonus goes to the rifle model as InitRifle returned it, and in step with showing
          // the silencer.
          rifle->RifleAccuracy += 0.1;
        } else {
          silencer->SetActive(false);
        }
      }
      const std::shared_ptr<IScope>& scope = WeaponState::CurrentSkope();
      if (scope && scope->SigthReticleResource()) {
        if (ostov::Object* reticle = rig::FindByTag(world, "SightReticle", true)) {
          if (auto* mesh = reticle->GetComponent<ostov::MeshRenderer>()) {
            mesh->MaterialPath = *scope->SigthReticleResource();
            mesh->LoadFromContent();
          }
          // A negative position means the scope asks for none, and the reticle keeps the depth it
          // has in its template.
          if (scope->SigthReticlePosition() >= 0) reticle->LocalPosition.z = scope->SigthReticlePosition();
        }
      }
      WireArms();
      // The colour is set after the scope's own material has been loaded above; done earlier, it
      // would go to a material that is then replaced.
      ChangeReticle();
    }
  }

  if (binocle) {
    rig::DestroyDevice(_binocle.Get());
    _binocle.Reset();
    std::shared_ptr<IConcreteBinocularis> model;
    switch (WeaponState::CurrentBinocularisType) {
      case BinocularisEnum::x8_SpeedDetector:
      case BinocularisEnum::x8_RangeDetector:
        _binocle = CreateBinocle(kBinocleTemplate, arms);
        if (WeaponState::CurrentBinocularisType == BinocularisEnum::x8_SpeedDetector)
          model = std::make_shared<x8_Binocularis_Speed>();
        else
          model = std::make_shared<x8_Binoclularis>();
        if (_binocle) {
          if (ostov::Object* reticle = rig::FindByName(*_binocle, "ReticleBinocularis")) {
            // The range-finding models' picture, whose quad keeps one mil of it one mil of view.
            if (auto* mesh = reticle->GetComponent<ostov::MeshRenderer>()) {
              mesh->MaterialPath = kBinocleReticle8x;
              mesh->LoadFromContent();
            }
            reticle->LocalPosition = {0, 0, 57};
          }
        }
        break;
      case BinocularisEnum::x7:
        // This model keeps the reticle of the template, unlike the two x8 kinds.
        _binocle = CreateBinocle(kBinocleTemplate, arms);
        model = std::make_shared<x7_Binocularis>();
        break;
      case BinocularisEnum::None:
        break;
    }
    if (model) WeaponState::Binocularis = model;
    // WireBinoculars uses both the model and the object without testing them, so both are required
    // here. The object is hidden after the wiring, since the session starts with the rifle in
    // hand.
    if (WeaponState::Binocularis && _binocle) {
      WireBinoculars();
      _binocle->SetActive(false);
    }
  }

  if (meteostation) {
    rig::DestroyDevice(_meteo.Get());
    _meteo.Reset();
    const MeteoEnum kind = WeaponState::CurrentMeteoType;
    // Any other kind leaves _meteo empty and the station in WeaponState unchanged. Of the three
    // kinds accepted, one gets the ballistic calculator.
    if (kind == MeteoEnum::SimpleMeteo || kind == MeteoEnum::MeteoWithBallisticCalc || kind == MeteoEnum::ZeroMeteo) {
      _meteo = CreateMeteo(kMeteoTemplate, arms);
      if (_meteo) {
        auto station = std::make_shared<Meteostation>();
        station->SetIsEnableBallisticCalculator(kind == MeteoEnum::MeteoWithBallisticCalc);
        WeaponState::Meteostation = station;
        _meteo->SetActive(false);
      }
    }
  }

  ostov::Object* model = ArmsModel(arms);
  if (model == nullptr) return;
  // Rebinding waits until rifle, binoculars and station have been made, so that it sees the arms
  // with everything they carry.
  if (auto* animator = model->GetComponent<ostov::Animator>()) animator->Rebind();
  if (auto* script = model->GetComponent<AnimationScript>()) {
    // All three handles are passed again even after a partial rebuild, so the script does not go
    // on with a device that was destroyed.
    script->Rifle = _rifle;
    script->Binocle = _binocle;
    script->Meteo = _meteo;
    script->SetRifleSystem(_rifleSystem);
    script->ConcreterRifle = _currentrifle;
  }
}

// Points everything that works with the arms at the newly made ones: aiming, muzzle flash, body,
// animation script, touch pads and turret wheels. It runs from StartAwake once a rifle and its
// arms exist, and before WireBinoculars, which borrows from Aim.
void FirstPersonSniper::WireArms() {
  Aim = GetObject().GetComponentInChildren<OnAim>(true);
  if (Aim) Aim->ReinitCamera();
  // A rifle without a GunShot leaves _gunShot as it was, and the line below publishes that value
  // to WeaponState.
  if (_rifle)
    if (auto* flash = _rifle->GetComponentInChildren<GunShot>(true)) _gunShot = flash;
  WeaponState::GunParticals = _gunShot;
  if (SniperCharacter) SniperCharacter->SetRifle(_arms);
  if (ostov::Object* model = ArmsModel(_arms.Get())) {
    if (auto* script = model->GetComponent<AnimationScript>()) {
      script->SetAim(Aim);
      script->FirstPersonSniper = this;
    }
  }
  if (Aim) {
    Aim->BinocleToggle = BinocleToggle;
    Aim->RifleToggle = RifleToggle;
    Aim->MeteoToggle = MeteoToggle;
    Aim->SkopeButton = SkopeButton;
    Aim->SkopeCamera();
  }
  if (_fireInit) _fireInit->Reinit();
  for (SniperTouchPad* pad : {_leftTouchPad.Get(), _rightTouchPad.Get()})
    if (pad != nullptr) pad->CreateAnimator();
  for (auto* wheel : GetWorld().FindAll<VarticalCorrect>(true)) wheel->CreateAnimator();
  for (auto* wheel : GetWorld().FindAll<HorizontalCorrect>(true)) wheel->CreateAnimator();
  if (CorrectorsHide) CorrectorsHide->Enable();
}

// Requires both _binocle and WeaponState::Binocularis to be set, as StartAwake checks. The camera
// and the two readouts are dealt with before the early return, so they are handled even when the
// model has no OnAimBinocularis.
void FirstPersonSniper::WireBinoculars() {
  if (ostov::Object* tagged = rig::FindByTag(GetWorld(), "bCam", true)) {
    ostov::Camera* camera = tagged->GetComponent<ostov::Camera>();
    if (TargetDirection) TargetDirection->SetBinocleCamera(camera);
    ShotInit::BinocleCamera = camera;
  }
  if (WeaponState::IsNightBinocularis) WeaponState::Binocularis->SetIsNightVisionEnable(true);
  AimBinocularis = _binocle->GetComponentInChildren<OnAimBinocularis>(true);
  if (SpeedTextComponent) SpeedTextComponent->SetText("");
  if (RangeTextComponent) RangeTextComponent->SetText("");
  if (!AimBinocularis) return;
  AimBinocularis->ReinitCamera();
  AimBinocularis->SkopeObjectOnOff(std::nullopt);
  // Zoom buttons and render textures are shared with the rifle's scope. They are copied from Aim,
  // which is why the rifle has to be wired first.
  if (Aim) {
    AimBinocularis->MaxBut = Aim->MaxBut;
    AimBinocularis->MinBut = Aim->MinBut;
    AimBinocularis->CameraRenderTexture = Aim->CameraRenderTexture;
    AimBinocularis->MainCameraViewPortRenderTexture = Aim->MainCameraViewPortRenderTexture;
  }
  AimBinocularis->SpeedText = SpeedTextComponent;
  AimBinocularis->RangeText = RangeTextComponent;
  AimBinocularis->UpdateTextState();
}

// Brings the screen in line with the rifle now in WeaponState: scope cameras, magnification,
// turret counts and button states. Call it after StartAwake, and again whenever the toggle handles
// are pointed at other widgets, as SetUpPanels does.
void FirstPersonSniper::RefreshAfterChangeRifle() {
  if (AimBinocularis) {
    AimBinocularis->RecreateCamerObjects();
    if (WeaponState::Binocularis && WeaponState::Binocularis->IsZoomedScope()) AimBinocularis->SetMagnification();
  }
  if (Aim) {
    Aim->RecreateCamerObjects();
    // Magnification is set again only for a scope with zoom; the binoculars above follow the same
    // rule.
    if (WeaponState::Rifle && WeaponState::Rifle->IsZoomedScope) Aim->SetMagnification();
  }
  ScopeStubCanvas(false);
  UpadateButtonsAfterChangeRifle();
  const std::shared_ptr<IConcreteRifle>& rifle = WeaponState::Rifle;
  if (rifle) {
    if (LeftRamkaTextComponent) LeftRamkaTextComponent->SetText(ostov::FormatPattern(rifle->VerticalClickCount, "0"));
    if (RigthRamkaTextComponent)
      RigthRamkaTextComponent->SetText(ostov::FormatPattern(rifle->HorizontalClickCount, "0"));
  }
  // Arcade play hides both turret frames, the wheels and the drop table.
  if (GameSettings::IsArcade) {
    if (LeftRamkaComponent) {
      LeftRamkaComponent->SetActive(false);
    }
    ShowTurretWheels(false);
    if (RigthRamkaComponent) RigthRamkaComponent->SetActive(false);
    if (DropTableImageComponent) DropTableImageComponent->GetObject().SetActive(false);
  }
  if (SniperCharacter) {
    ostov::Object& body = GetObject().ChildCount() > 0 ? GetObject().Child(0) : GetObject();
    GameSettings::DisableDrawInstansin(&body, GameSettings::IsFullRifleDraw, HorRamka.Get(), VerRamka.Get(),
                                       HorRamkaText.Get(), VerRamkaText.Get(), HorRamkaText2.Get(), VerRamkaText2.Get(),
                                       HorArrow.Get(), VerArrow.Get());
  }
  // The toggles are set without notifying, here and below, because this only shows a state that
  // already holds; a notification could make the HUD handlers act as if the player had pressed
  // them.
  if (riffleToggle) riffleToggle->SetIsOnWithoutNotify(true);
  if (rifle) {
    if (ostov::Toggle* t = ButtonToggle(AutoButtonComponent)) t->SetIsOnWithoutNotify(rifle->IsEnableAutoShooting);
    if (ostov::Toggle* t = ButtonToggle(AutocorrectionButtonComponent))
      t->SetIsOnWithoutNotify(rifle->IsAutoCorrectionOn);
    if (ostov::Toggle* t = ButtonToggle(NightVisionButtonComponent)) t->SetIsOnWithoutNotify(rifle->IsNightVisionOn);
    if (ostov::Toggle* t = ButtonToggle(ThermoVisionButtonComponent)) t->SetIsOnWithoutNotify(rifle->IsThermoVisionOn);
  }
  if (ostov::Toggle* t = ButtonToggle(LightComponent)) t->SetIsOnWithoutNotify(GameSettings::IsReticleLigthOn);
}

// Tints the reticle red while its light is on and black otherwise. It does nothing while the scene
// has no tagged reticle, mesh or material, so it can be called before the rifle is complete.
void FirstPersonSniper::ChangeReticle() {
  ostov::Object* reticle = rig::FindByTag(GetWorld(), "SightReticle", true);
  if (reticle == nullptr) return;
  auto* mesh = reticle->GetComponent<ostov::MeshRenderer>();
  if (mesh == nullptr) return;
  if (ostov::Material* material = mesh->GetMaterial()) {
    material->SetColor("_Color", GameSettings::IsReticleLigthOn ? ostov::Color{1, 0, 0, 1} : ostov::Color{0, 0, 0, 1});
  }
}

void FirstPersonSniper::ScopeStubCanvas(bool val) {
  if (!ScopeCanvas) return;
  ScopeCanvas->SetActive(val);
  // The canvas has two alternative pictures, and the one not in use is switched off: child 1 when
  // the scope display is enabled, child 0 when it is not. This happens for either value of val,
  // and nothing here switches a picture back on.
  const int hidden = GameSettings::IsEnableScopeDisplay() ? 0 : 1;
  if (hidden < ScopeCanvas->ChildCount())
    if (auto* raw = ScopeCanvas->Child(hidden).GetComponent<ostov::RawImage>()) raw->SetEnabled(false);
}

}  // namespace talvorek
