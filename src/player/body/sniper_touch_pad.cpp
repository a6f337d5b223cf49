/*
 * Turns a finger's press, drag and release on a widget into two virtual axes and passes the touch
 * places to the look rotator. A press usually sets the centre, a drag writes the clamped offset
 * from it to the axes, and a release writes zero. While SwipesNow holds, the centre moves along
 * with the finger and LateUpdate clears the axes again. The axes stay registered while the pad is
 * enabled. The flag _isMove separates the walking pad, which drives the arms animator, from the
 * looking pad, which reports to the rotator.
 */
#include "player/body/sniper_touch_pad.h"

#include <algorithm>
#include <cmath>

#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/pointer.h"
#include "engine/ui/virtual_input.h"
#include "engine/ui/widget.h"
#include "player/body/button_hide.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/layers.h"

namespace talvorek {

OSTOV_DESCRIBE(SniperTouchPad) {
  using P = SniperTouchPad;
  type.Field("IsJoystick", &P::IsJoystick)
      .Field("axesToUse", &P::axesToUse)
      .Property("controlStyle", &P::ControlType, &P::SetControlType)
      .Field("horizontalAxisName", &P::horizontalAxisName)
      .Field("verticalAxisName", &P::verticalAxisName)
      .Field("MovementRangeX", &P::MovementRangeX)
      .Field("MovementRangeY", &P::MovementRangeY)
      .Property("isMove", &P::IsMove, &P::SetIsMove)
      .Field("IsVisibleImage", &P::IsVisibleImage)
      .Field("SniperRotator", &P::SniperRotator);
  type.Method("CreateAnimator", &P::CreateAnimator);
}

namespace {
bool UsesHorizontal(AxisOption axes) { return axes == AxisOption::Both || axes == AxisOption::OnlyHorizontal; }
bool UsesVertical(AxisOption axes) { return axes == AxisOption::Both || axes == AxisOption::OnlyVertical; }
}  // namespace

uint32_t SniperTouchPad::PointerMask() const {
  return ostov::PointerKind::Down | ostov::PointerKind::Up | ostov::PointerKind::Drag |
         ostov::PointerKind::ImmediateDrag;
}

void SniperTouchPad::OnEnable() { CreateVirtualAxes(); }

// A finger may still be down here, so the flag is dropped by hand. Otherwise IsTouch would stay
// true and, on a looking pad, hold back the aiming tremble.
void SniperTouchPad::OnDisable() {
  RemoveVirtualAxes();
  m_Dragging = false;
}

// Removing first keeps a second call from registering the same axes twice.
void SniperTouchPad::CreateVirtualAxes() {
  RemoveVirtualAxes();
  ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  if (UsesHorizontal(axesToUse)) {
    input.RegisterAxis(horizontalAxisName);
    _horizontalRegistered = true;
  }
  if (UsesVertical(axesToUse)) {
    input.RegisterAxis(verticalAxisName);
    _verticalRegistered = true;
  }
}

// The flags limit removal to axes this pad registered. The names are read again here, so they must
// not change while the pad is enabled.
void SniperTouchPad::RemoveVirtualAxes() {
  ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  if (_horizontalRegistered && input.HasAxis(horizontalAxisName)) input.UnregisterAxis(horizontalAxisName);
  if (_verticalRegistered && input.HasAxis(verticalAxisName)) input.UnregisterAxis(verticalAxisName);
  _horizontalRegistered = false;
  _verticalRegistered = false;
}

void SniperTouchPad::Start() {
  m_Image = GetObject().GetComponent<ostov::UiImage>();
  _restPosition = WidgetPosition();
  if (IsJoystick) m_Center = _restPosition;
  if (IsVisibleImage) {
    // Set directly, because _isSpriteOff begins as true and ShowPicture(false) would return
    // without touching the image.
    if (ostov::UiImage* image = m_Image.Get()) image->Picture = _textJoystickOff;
  }
  _isSpriteOff = true;
  // The fading control of the pad itself, else the one of the picture that marks it.
  for (ButtonHide* hide : GetObject().GetComponentsInChildren<ButtonHide>()) {
    // Overwritten on each pass, so the last control found stays when none sits on the pad itself.
    _buttonAlfa = hide;
    if (&hide->GetObject() == &GetObject()) break;
  }
}

ostov::Vec3 SniperTouchPad::WidgetPosition() const {
  const auto* rect = GetObject().GetComponent<ostov::UiRect>();
  if (rect == nullptr) return ostov::Vec3(0.0F);
  const ostov::Rect r = rect->ScreenRect();
  return ostov::Vec3(r.x + r.w / 2, r.y + r.h / 2, 0);
}

void SniperTouchPad::SetWidgetPosition(ostov::Vec3 position) {
  auto* rect = GetObject().GetComponent<ostov::UiRect>();
  if (rect == nullptr) return;
  const ostov::UiCanvas* canvas = rect->GetCanvas();
  // A missing canvas or a scale of zero counts as 1, which keeps the division valid. At scale 2, a
  // move of 30 px on the screen adds 15 to Position.
  const float scale = canvas != nullptr && canvas->Scale() > 0 ? canvas->Scale() : 1.0F;
  // Moved from where it rests, by the finger's travel in reference units.
  rect->Position += ostov::Vec2(position.x - WidgetPosition().x, position.y - WidgetPosition().y) / scale;
}

// Gives the offset as a share of the range: with ranges of 100, a point 50 px right of the centre
// and 25 px below it gives 0.5 and -0.25. Both ranges must be above zero, since they divide here
// and bound the clamps in OnDrag.
void SniperTouchPad::UpdateVirtualAxes(ostov::Vec3 position) {
  ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  // Screen pixels run down; the vertical axis runs up.
  if (UsesHorizontal(axesToUse)) {
    input.SetAxis(horizontalAxisName, (position.x - m_Center.x) / static_cast<float>(MovementRangeX));
  }
  if (UsesVertical(axesToUse)) {
    input.SetAxis(verticalAxisName, (m_Center.y - position.y) / static_cast<float>(MovementRangeY));
  }
}

// With the hybrid setting on, the looking pad gets the same answer for each style: swipe until the
// player aims, then joystick. With it off, or on the walking pad, only the Swipe style swipes. The
// answer can change in the middle of a touch when aiming starts or ends.
bool SniperTouchPad::SwipesNow() const {
  if (_controlStyle != ControlStyle::Swipe) {
    // The hybrid look swipes while the player looks round and works as a joystick while aiming.
    return !_isMove && GameSettings::IsGibridRotateJoysticControlStyle && !WeaponState::IsAiming();
  }
  return _isMove || !GameSettings::IsGibridRotateJoysticControlStyle || !WeaponState::IsAiming();
}

void SniperTouchPad::ShowPicture(bool on) {
  // _isSpriteOff tells which picture is up, so the repeated calls from OnDrag do not set it again.
  if (!IsVisibleImage || _isSpriteOff == !on) return;
  if (ostov::UiImage* image = m_Image.Get()) image->Picture = on ? _textJoystickOn : _textJoystickOff;
  _isSpriteOff = !on;
}

void SniperTouchPad::WakeFadingControl() {
  if (IButtonHide* hide = _buttonAlfa.Get()) hide->ImgSwitchOn();
}

// Searches only when the handle is empty, as after CreateAnimator. Null when no tagged object has
// an animator with either name.
ostov::Animator* SniperTouchPad::Arms() {
  if (ostov::Animator* arms = _animator.Get()) return arms;
  for (ostov::Object* control : GetWorld().FindWithTag("AimControl")) {
    for (ostov::Animator* animator : control->GetComponentsInChildren<ostov::Animator>()) {
      const std::string& name = animator->GetObject().Name;
      if (name == "Arms" || name == "fpArms") {
        _animator = animator;
        return animator;
      }
    }
  }
  return nullptr;
}

SniperSimpleMoseRotator* SniperTouchPad::GetSniperSimpleMoseRotator() const {
  SniperSimpleMoseRotator* last = nullptr;
  // A match on the layer ends the search at once; with no rotator in the world the result is null.
  for (SniperSimpleMoseRotator* rotator : GetWorld().FindAll<SniperSimpleMoseRotator>()) {
    if (rotator->GetObject().Layer == Layers::Player) return rotator;
    last = rotator;
  }
  return last;
}

void SniperTouchPad::OnPointerDown(const ostov::PointerEvent& e) {
  const ostov::Vec3 press(e.position.x, e.position.y, 0);
  if (IsJoystick) {
    // A joystick measures from its widget, the other styles but Absolute from the press itself.
    // Absolute leaves the centre as it was.
    m_Center = WidgetPosition();
  } else if (_controlStyle != ControlStyle::Absolute) {
    m_Center = press;
  }
  ShowPicture(true);
  m_Dragging = true;
  _dragged = false;
  // The first drag of a swipe moves the centre to this place, so it has to be set at the press.
  if (SwipesNow()) m_PreviousTouchPos = e.position;
  WakeFadingControl();
  if (!_isMove) {
    // Lets the vertical axis add to the pitch; with the flag on, an axis at rest would pull the
    // view back to level.
    if (SniperSimpleMoseRotator* rotator = _sniperMouseRotator.Get()) rotator->autoZeroVerticalOnMobile = false;
    if (!SniperRotator) SniperRotator = GetSniperSimpleMoseRotator();
    if (SniperSimpleMoseRotator* rotator = SniperRotator.Get()) rotator->SetBeginPosition(e.position);
  } else {
    Arms();
    if (GameSettings::IsEnableAutoZeroVertical) {
      if (SniperSimpleMoseRotator* rotator = _sniperMouseRotator.Get()) {
        // Walking without aiming levels the view: a vertical look axis of 0 then maps to a pitch
        // of 0. While aiming the pitch is left to the player, and the release turns the flag off
        // again.
        rotator->autoZeroVerticalOnMobile = !WeaponState::IsAiming();
      }
    }
  }
}

void SniperTouchPad::OnDrag(const ostov::PointerEvent& e) {
  ShowPicture(true);
  // The walk animation starts with the first movement of a touch, not with the press.
  if (_isMove && !_dragged) {
    if (ostov::Animator* arms = Arms()) arms->SetBool("IsWalking", true);
    _isMoveAnimation = true;
  }
  _dragged = true;
  WakeFadingControl();

  ostov::Vec3 position = m_Center;
  if (UsesHorizontal(axesToUse)) {
    // Counts whole pixels and stops at the range: with a centre at 200 and a range of 100, a
    // finger at 350 gives 100, a full axis. An axis not in use keeps the centre's coordinate, so a
    // joystick widget does not move along it.
    const float offset = std::clamp(std::trunc(e.position.x - m_Center.x), static_cast<float>(-MovementRangeX),
                                    static_cast<float>(MovementRangeX));
    position.x = m_Center.x + offset;
  }
  if (UsesVertical(axesToUse)) {
    const float offset = std::clamp(std::trunc(e.position.y - m_Center.y), static_cast<float>(-MovementRangeY),
                                    static_cast<float>(MovementRangeY));
    position.y = m_Center.y + offset;
  }
  if (IsJoystick) {
    SetWidgetPosition(position);
    UpdateVirtualAxes(position);
  } else {
    UpdateVirtualAxes(position);
  }
  if (SwipesNow()) {
    // The order matters: the centre takes the stored touch before this one replaces it. The axes
    // above were already worked out from the old centre.
    m_Center = ostov::Vec3(m_PreviousTouchPos, 0);
    m_PreviousTouchPos = e.position;
  }
  if (!_isMove) {
    // The rotator compares this place with the press to speed up the aiming look, and uses it
    // alone when its relative flag is off.
    if (SniperSimpleMoseRotator* rotator = SniperRotator.Get()) rotator->SetEndPosition(e.position);
  }
}

void SniperTouchPad::OnPointerUp(const ostov::PointerEvent& /*e*/) {
  ShowPicture(false);
  m_Dragging = false;
  if (_isMove) {
    if (ostov::Animator* arms = Arms()) arms->SetBool("IsWalking", false);
    _isMoveAnimation = false;
    if (SniperSimpleMoseRotator* rotator = _sniperMouseRotator.Get()) rotator->autoZeroVerticalOnMobile = false;
  }
  if (IsJoystick) {
    SetWidgetPosition(m_Center);
  }
  // The centre measured against itself gives 0 on the axes in use, so the motion stops with the
  // release.
  UpdateVirtualAxes(m_Center);
}

void SniperTouchPad::LateUpdate() {
  // A swipe's travel turns the view once, in the frame it arrives: a finger that rests on the
  // pad turns nothing.
  if (!m_Dragging || !_dragged || !SwipesNow()) return;
  // Done in LateUpdate so that the rotator's Update can read the travel first. A joystick never
  // gets here and keeps its value while the finger is held still.
  ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  if (UsesHorizontal(axesToUse)) input.SetAxis(horizontalAxisName, 0);
  if (UsesVertical(axesToUse)) input.SetAxis(verticalAxisName, 0);
}

}  // namespace talvorek
