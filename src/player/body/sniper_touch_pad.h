#pragma once
// A touch pad of the shooting screen: the left one walks ("Horizontal", "Vertical"), the right
// one looks ("Mouse X", "Mouse Y"). It turns a finger's travel into virtual axes, as a joystick
// round its rest place, round the press point, or as a swipe surface.

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/selectable.h"

namespace ostov {
class Animator;
class UiImage;
class UiRect;
}  // namespace ostov

namespace talvorek {

class IButtonHide;
class SniperSimpleMoseRotator;

enum class AxisOption : int32_t { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
enum class ControlStyle : int32_t { Absolute = 0, Relative = 1, Swipe = 2 };

class SniperTouchPad : public ostov::Component, public ostov::PointerHandler {
 public:
  OSTOV_COMPONENT(SniperTouchPad)

  bool IsJoystick = false;  // the widget itself follows the finger round its rest place
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  int MovementRangeX = 100;                              // px of finger travel for a full axis
  int MovementRangeY = 100;                              // px of finger travel for a full axis
  bool IsVisibleImage = false;                           // shows "Buttons/JoysOff" or "Buttons/JoysOn" in its image
  ostov::Handle<SniperSimpleMoseRotator> SniperRotator;  // hears press and drag places; found on the first press

  ControlStyle ControlType() const { return _controlStyle; }
  void SetControlType(ControlStyle style) { _controlStyle = style; }
  bool IsMove() const { return _isMove; }
  void SetIsMove(bool move) { _isMove = move; }
  bool IsTouch() const { return m_Dragging; }
  SniperSimpleMoseRotator* SniperMouseRotator() const { return _sniperMouseRotator.Get(); }
  void SetSniperMouseRotator(ostov::Handle<SniperSimpleMoseRotator> rotator) {
    _sniperMouseRotator = std::move(rotator);
  }

  // Forgets the arms animator, for arms that were built again.
  void CreateAnimator() { _animator.Reset(); }
  // The first look rotator on the layer "Player", else the last one found.
  SniperSimpleMoseRotator* GetSniperSimpleMoseRotator() const;

  uint32_t PointerMask() const override;
  void OnPointerDown(const ostov::PointerEvent& e) override;
  void OnDrag(const ostov::PointerEvent& e) override;
  void OnPointerUp(const ostov::PointerEvent& e) override;

  ostov::Vec3 Center() const { return m_Center; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void CreateVirtualAxes();
  void RemoveVirtualAxes();
  void UpdateVirtualAxes(ostov::Vec3 position);
  bool SwipesNow() const;
  ostov::Vec3 WidgetPosition() const;
  void SetWidgetPosition(ostov::Vec3 position);
  void ShowPicture(bool on);
  ostov::Animator* Arms();
  void WakeFadingControl();

  ControlStyle _controlStyle = ControlStyle::Absolute;
  bool _isMove = false;
  bool m_Dragging = false;
  bool _dragged = false;  // the current touch has moved
  ostov::Vec3 m_Center{0, 0, 0};
  ostov::Vec2 m_PreviousTouchPos{0, 0};
  ostov::Vec3 _restPosition{0, 0, 0};  // px, the widget's rest place on the screen
  bool _horizontalRegistered = false;
  bool _verticalRegistered = false;
  ostov::Handle<SniperSimpleMoseRotator> _sniperMouseRotator;
  ostov::Handle<ostov::UiImage> m_Image;
  std::string _textJoystickOff = "Buttons/JoysOff";
  std::string _textJoystickOn = "Buttons/JoysOn";
  bool _isSpriteOff = true;
  ostov::Handle<ostov::Animator> _animator;
  bool _isMoveAnimation = false;
  ostov::Handle<IButtonHide> _buttonAlfa;
};

}  // namespace talvorek
