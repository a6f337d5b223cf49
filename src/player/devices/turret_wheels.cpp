/*
 * Turns a held finger into timed turret clicks and draws the matching drum. A press sets the
 * origin, moves set direction and speed tier, and Update runs a countdown whose end calls Repeat.
 * Repeat asks the concrete wheel through NextClick whether the turret may move, then Turn sounds
 * the click, moves the hands, changes the rifle and refreshes the count. The rifle in WeaponState
 * holds the real position; the wheels read it back, so turns made elsewhere show too. The panel
 * pictures only read their wheel's state.
 */
#include "player/devices/turret_wheels.h"

#include <algorithm>
#include <cmath>

#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "player/body/correctors_hide.h"
#include "player/devices/turret_drum.h"

namespace talvorek {

namespace {

constexpr const char* kClickSound = "sounds/svd/click";

bool HoldsRifle() { return GameSettings::HandMode == HandMode::Rifle; }

// The first repeat after a press comes this soon after the first move.
float FirstDelay(Speed tier) {
  // A slow hold clicks almost at once, after 0.01 s, and then settles to the 0.6 s period below.
  switch (tier) {
    case Speed::Speed4x:
      return 0.04F;
    case Speed::Speed2x:
      return 0.2F;
    case Speed::Speed1x:
      break;
  }
  return 0.01F;
}

// Then the repeats follow at this period.
float RepeatPeriod(Speed tier) {
  switch (tier) {
    case Speed::Speed4x:
      return 0.04F;
    case Speed::Speed2x:
      return 0.2F;
    case Speed::Speed1x:
      break;
  }
  return 0.6F;
}

// Takes the concrete wheel as T, so the shared members are described for that component type and
// not for the abstract base.
template <typename T>
void DescribeWheel(ostov::TypeBuilder<T>& type) {
  type.Field("CorrectorsHide", &T::CorrectorsHide).Field("TextField", &T::TextField);
  type.Field("MainCamera", &T::MainCamera);
  // BeginDrag and EndDrag are overloaded; the cast picks the forms without an event.
  type.Method("BeginDrag", static_cast<void (T::*)()>(&T::BeginDrag));
  type.Method("EndDrag", static_cast<void (T::*)()>(&T::EndDrag));
  type.Method("CreateAnimator", &T::CreateAnimator);
  type.Method("SetSpeed", &T::SetSpeed).Method("SetSpeedTimeout", &T::SetSpeedTimeout);
}

}  // namespace

OSTOV_DESCRIBE(HorizontalCorrect) { DescribeWheel(type); }

OSTOV_DESCRIBE(VarticalCorrect) {
  DescribeWheel(type);
  type.Field("inc", &VarticalCorrect::inc);
  type.Method("Left", &VarticalCorrect::Left).Method("Rigth", &VarticalCorrect::Rigth);
}

// The pointer is borrowed from WeaponState and may be null, so callers test it on each use and do
// not store it.
IConcreteRifle* TurretWheel::Rifle() { return WeaponState::Rifle.get(); }

void TurretWheel::CreateAnimator() {
  for (ostov::Object* o : GetWorld().FindWithTag("AimControl")) {
    if (o->Name != "Arms" && o->Name != "fpArms") continue;
    if (auto* animator = o->GetComponent<ostov::Animator>()) _animator = animator;
  }
}

void TurretWheel::Start() {
  CreateAnimator();
  _clickClip = ostov::LoadSound(kClickSound);
  ShowCount();
  if (GameSettings::IsArcade) GetObject().SetActive(false);
}

uint32_t TurretWheel::PointerMask() const {
  return ostov::PointerKind::Down | ostov::PointerKind::Up | ostov::PointerKind::BeginDrag | ostov::PointerKind::Drag |
         ostov::PointerKind::EndDrag;
}

void TurretWheel::BeginDrag(const ostov::PointerEvent& data) {
  if (!HoldsRifle()) return;
  // Measured from the press point, not the current position, so any movement before the drag is
  // recognised still counts.
  _lastPos = Axis(data.pressPosition);
  BeginDrag();
}

void TurretWheel::BeginDrag() {
  if (!HoldsRifle()) return;
  WakePanel();
  if (!_animator) CreateAnimator();
  if (ostov::Animator* hands = _animator.Get()) hands->SetBool(PoseParameter(), true);
  // Cancels the hand-lowering wait of an earlier release; otherwise it could drop the pose during
  // the new press.
  _upWait = 0;
  _timeout = 0;
  CurrentSpeed = Speed::Speed1x;
  _isIntit = true;
}

// Sign does not matter here: 40 px is still the slow tier, 41 the middle one, and 80 the fast one.
void TurretWheel::SetSpeed(float fingerRange) {
  const float d = std::abs(fingerRange);
  CurrentSpeed = d >= 80 ? Speed::Speed4x : d > 40 ? Speed::Speed2x : Speed::Speed1x;
}

void TurretWheel::SetSpeedTimeout() { _timeout = FirstDelay(CurrentSpeed); }

void TurretWheel::MoveDrag(const ostov::PointerEvent& data) {
  if (!HoldsRifle()) return;
  WakePanel();
  const float diff = Axis(data.position) - _lastPos;
  SetSpeed(diff);
  // Arms the countdown at the first move alone, after SetSpeed has chosen the tier it depends on.
  // Arming it at every move would keep pushing the click away while the finger moves; later tiers
  // take effect at the next repeat.
  if (_isIntit) {
    SetSpeedTimeout();
    _isIntit = false;
  }
  // A finger exactly on the press point leaves the held direction as it was.
  if (diff > 0) HeldDirection() = true;
  if (diff < 0) HeldDirection() = false;
}

void TurretWheel::EndDrag(const ostov::PointerEvent& /*data*/) { EndDrag(); }

int TurretWheel::Direction() const {
  const std::optional<bool>& held = HeldDirection();
  return !held ? 0 : *held ? 1 : -1;
}

// Stops the repeats at once but keeps the hands on the turret for another second. A drag's release
// can arrive through both OnEndDrag and OnPointerUp; the second call sets the same values again.
void TurretWheel::EndDrag() {
  _timeout = 0;
  _upWait = 1;
  HeldDirection().reset();
}

// The source is looked up at the first click and added when the object has none, as a non-spatial
// one.
void TurretWheel::PlayClick() {
  if (!_audio) {
    _audio = GetObject().GetComponent<ostov::AudioSource>();
    if (!_audio) {
      auto& source = GetObject().AddComponent<ostov::AudioSource>();
      source.Spatial = false;
      _audio = &source;
    }
  }
  if (_clickClip && _audio) _audio->PlayOneShot(_clickClip);
}

void TurretWheel::ShowCount() {
  _shownCount = Count();
  if (ostov::Label* text = TextField.Get()) text->SetText(ostov::FormatPattern(_shownCount, "0"));
}

void TurretWheel::SetHandsSpeed(float value) {
  if (ostov::Animator* hands = _animator.Get()) hands->SetFloat(SpeedParameter(), value);
}

void TurretWheel::Update() {
  // The drum closes dt * 14 of its gap per frame, about 23% at 60 frames per second. The cap at 1
  // keeps a long frame from overshooting the count.
  const float dt = Clock().DeltaTime;
  // The drawn drum follows the turret quickly but never jumps; the count follows turns made elsewhere.
  _drumTurn += (float(Count()) - _drumTurn) * std::min(1.0F, dt * 14);
  if (Count() != _shownCount) ShowCount();
  // Below this point both countdowns stand still while something other than the rifle is in hand;
  // the drum and count above keep following.
  if (!HoldsRifle()) return;
  if (_timeout > 0) {
    _timeout -= dt;
    // The period is set again even if Repeat turned nothing, so a finger held at a limit keeps
    // trying and a reversed direction works without a new press.
    if (_timeout <= 0) {
      Repeat();
      _timeout = RepeatPeriod(CurrentSpeed);
    }
  }
  if (_upWait > 0) {
    _upWait -= dt;
    if (_upWait <= 0) {
      if (ostov::Animator* hands = _animator.Get()) hands->SetBool(PoseParameter(), false);
    }
  }
}

// Windage.

void TurretWheel::Repeat() {
  // The held direction is tested before NextClick, because the overrides dereference it unchecked.
  const IConcreteRifle* rifle = Rifle();
  const std::optional<int> click = rifle != nullptr && HeldDirection().has_value() ? NextClick(*rifle) : std::nullopt;
  if (!click) {
    SetHandsSpeed(0);
    return;
  }
  WakePanel();
  Turn(*click);
}

float HorizontalCorrect::Axis(ostov::Vec2 position) const {
  // Screen y runs down; a finger above the press point is the positive direction.
  return -position.y;
}

int HorizontalCorrect::Count() const {
  const IConcreteRifle* rifle = Rifle();
  return rifle != nullptr ? rifle->HorizontalClickCount : 0;
}

void HorizontalCorrect::WakePanel() {
  if (talvorek::CorrectorsHide* panels = CorrectorsHide.Get()) panels->RigthSwitchOn();
}

// The limits are symmetric about zero and inclusive. With a maximum of 20 and a count of 20, a
// step up gives 21 and is refused, while a step down to 19 passes.
std::optional<int> HorizontalCorrect::NextClick(const IConcreteRifle& rifle) const {
  const int step = *_isTopClick ? 1 : -1;
  const int target = rifle.HorizontalClickCount + step;
  if (target < -rifle.MaxHorizontalClick || target > rifle.MaxHorizontalClick) return std::nullopt;
  return step;
}

// ShowCount comes last because it reads the count back from the rifle, which has to be turned
// first.
void HorizontalCorrect::Turn(int click) {
  PlayClick();
  SetHandsSpeed(float(-click));
  if (IConcreteRifle* rifle = Rifle()) rifle->HorizontalClick(click);
  ShowCount();
}

// Elevation.

float VarticalCorrect::Axis(ostov::Vec2 position) const { return position.x; }

int VarticalCorrect::Count() const {
  const IConcreteRifle* rifle = Rifle();
  return rifle != nullptr ? rifle->VerticalClickCount : 0;
}

void VarticalCorrect::WakePanel() {
  if (talvorek::CorrectorsHide* panels = CorrectorsHide.Get()) panels->LeftSwitchOn();
}

// With inc at -1, a finger to the right asks for -1 and one to the left for +1.
std::optional<int> VarticalCorrect::NextClick(const IConcreteRifle& rifle) const {
  // The limits are tested where the turret will really go: some scopes count the other way.
  const int click = *_isLeftClick ? inc : -inc;
  const int target = rifle.VerticalClickCount + rifle.VerticalClickTurn(click);
  if (target < rifle.MinVerticalClick || target > rifle.MaxVerticalClick) return std::nullopt;
  // Returns the click as asked, not as converted by VerticalClickTurn; the conversion serves the
  // limit test, and Turn hands the raw click to the rifle.
  return click;
}

void VarticalCorrect::Turn(int click) {
  PlayClick();
  SetHandsSpeed(float(click));
  if (IConcreteRifle* rifle = Rifle()) rifle->VerticalClick(click);
  ShowCount();
}

// Single clicks outside the repeat timer: with inc at -1, Left turns by -1 and Rigth by +1.
void VarticalCorrect::Left() { Turn(inc); }
void VarticalCorrect::Rigth() { Turn(-inc); }

OSTOV_DESCRIBE(WheelHorizontalCamera) { type.Method("SizeChanged", &WheelHorizontalCamera::SizeChanged); }
OSTOV_DESCRIBE(WheelVerticalCamera) { type.Method("SizeChanged", &WheelVerticalCamera::SizeChanged); }

void WheelPanelPicture::Awake() { _camera = GetObject().GetComponent<ostov::Camera>(); }

// Keeps the wheel once found. A failed search is remembered, so the drawing pass neither repeats
// it nor logs the warning again.
const TurretWheel* WheelPanelPicture::Wheel() {
  if (!_wheel && !_toldNoWheel) {
    _wheel = FindWheel();
    if (!_wheel) {
      _toldNoWheel = true;
      ostov::Log::Warning("{}: a turret drum without its wheel shows nothing", GetObject().Path());
    }
  }
  return _wheel.Get();
}

// Each picture looks for its own wheel type, so a panel cannot pick up the other axis.
TurretWheel* WheelHorizontalCamera::FindWheel() const { return GetObject().GetComponentInParent<HorizontalCorrect>(); }
TurretWheel* WheelVerticalCamera::FindWheel() const { return GetObject().GetComponentInParent<VarticalCorrect>(); }

void WheelPanelPicture::OnDrawGui(ostov::Painter& painter) {
  const TurretWheel* wheel = Wheel();
  const auto* rect = GetObject().GetComponent<ostov::UiRect>();
  if (wheel == nullptr || rect == nullptr) return;
  // The drum fades and hides with its count, which the correction panels fade.
  const ostov::Label* count = wheel->TextField.Get();
  // A disabled count hides the drum; a wheel with no count at all draws it at full opacity.
  if (count != nullptr && !count->Enabled()) return;
  DrumLook look;
  look.vertical = Vertical();
  look.turn = wheel->DrumTurn();
  look.alpha = count != nullptr ? count->Color.a : 1.0F;
  // The rectangle is read in each pass, so a moved or resized panel needs no stored layout.
  DrawTurretDrum(painter, rect->ScreenRect(), look);
}

}  // namespace talvorek
