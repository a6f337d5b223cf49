#pragma once
// The two turret wheels of the shooting screen: elevation (VarticalCorrect), turned by dragging
// sideways, and windage (HorizontalCorrect), turned by dragging up or down. While the finger is
// held away from where it pressed, the wheel clicks the turret once per repeat, faster the
// farther the finger is; each click sounds, turns the rifle's turret, turns the hands on the
// turret and shows the new count. The wheels also wake their faded panels. The drum that turns
// with a wheel is the picture of its panel (WheelVerticalCamera, WheelHorizontalCamera).

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/ui/painter.h"
#include "engine/ui/selectable.h"

namespace ostov {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Label;
}  // namespace ostov

namespace talvorek {

class CorrectorsHide;
class IConcreteRifle;

// The repeat tier of the turret wheels and the zoom ring.
enum class Speed : int { Speed1x = 0, Speed2x = 1, Speed4x = 2 };

// What the two wheels share: the press, the repeat and the hands' pose.
class TurretWheel : public ostov::Component, public ostov::PointerHandler {
 public:
  static constexpr float CLICK_PERIOD = 0.6F;  // s

  ostov::Handle<::talvorek::CorrectorsHide> CorrectorsHide;
  ostov::Handle<ostov::Label> TextField;  // the turret count
  ostov::Handle<ostov::Camera> MainCamera;
  Speed CurrentSpeed = Speed::Speed1x;

  bool IsCamaraDepending() const { return _isCamaraDepending; }
  void SetIsCamaraDepending(bool value) { _isCamaraDepending = value; }

  // The drag of the wheel's widget; the forms without an event keep the last press point.
  void BeginDrag(const ostov::PointerEvent& data);
  void BeginDrag();
  void MoveDrag(const ostov::PointerEvent& data);
  void EndDrag(const ostov::PointerEvent& data);
  void EndDrag();
  // The tier for a finger this far (px) from the press point, and the first-repeat delay of the tier.
  void SetSpeed(float fingerRange);
  void SetSpeedTimeout();
  // Finds the hands' animator: the last active object tagged "AimControl" named "Arms" or
  // "fpArms" that carries one.
  void CreateAnimator();

  // Seconds to the next click attempt (0 or less: idle) and the hand-down wait.
  float Timeout() const { return _timeout; }
  float UpWait() const { return _upWait; }
  // The press direction: +1 toward the positive screen axis of the wheel, -1 away, 0 none.
  int Direction() const;
  // Clicks the drum of the wheel's panel stands at: it follows the turret, in fractions while it turns.
  float DrumTurn() const { return _drumTurn; }

  // PointerHandler
  // The press itself begins the turn, so the panel wakes under the finger before it moves.
  uint32_t PointerMask() const override;
  void OnPointerDown(const ostov::PointerEvent& e) override { BeginDrag(e); }
  void OnBeginDrag(const ostov::PointerEvent& e) override { MoveDrag(e); }
  void OnDrag(const ostov::PointerEvent& e) override { MoveDrag(e); }
  void OnEndDrag(const ostov::PointerEvent& e) override { EndDrag(e); }
  void OnPointerUp(const ostov::PointerEvent& e) override { EndDrag(e); }

 protected:
  void Start() override;
  void Update() override;

  // The wheel's axis: pointer x for elevation, y for windage (screen px, y down).
  virtual float Axis(ostov::Vec2 position) const = 0;
  // One repeat: a click in the held direction, or none at a limit.
  void Repeat();
  // The click a repeat would turn in the held direction, or none where the turret would pass
  // its limit.
  virtual std::optional<int> NextClick(const IConcreteRifle& rifle) const = 0;
  // Turns the turret by `click` and shows it.
  virtual void Turn(int click) = 0;
  // The held direction: true toward the wheel's positive screen axis, false away, empty for none.
  virtual std::optional<bool>& HeldDirection() = 0;
  virtual const std::optional<bool>& HeldDirection() const = 0;
  virtual void WakePanel() = 0;
  virtual const char* PoseParameter() const = 0;   // the hands' turning pose
  virtual const char* SpeedParameter() const = 0;  // the hands' turning direction
  virtual int Count() const = 0;                   // the turret position shown

  void PlayClick();
  void ShowCount();
  void SetHandsSpeed(float value);
  static IConcreteRifle* Rifle();

  ostov::Handle<ostov::Animator> _animator;
  std::shared_ptr<ostov::AudioClip> _clickClip;
  ostov::Handle<ostov::AudioSource> _audio;
  float _lastPos = 0;  // screen px: the press point on the wheel's axis
  float _timeout = 0;  // s
  float _upWait = 0;   // s
  bool _isIntit = false;
  bool _isCamaraDepending = false;
  float _drumTurn = 0;  // clicks the drawn drum stands at; follows the count smoothly
  int _shownCount = 0;  // the count the text field shows
};

// The windage wheel: a finger above the press point adds clicks, below takes them away.
class HorizontalCorrect : public TurretWheel {
 public:
  OSTOV_COMPONENT(HorizontalCorrect)

 protected:
  float Axis(ostov::Vec2 position) const override;
  std::optional<int> NextClick(const IConcreteRifle& rifle) const override;
  void Turn(int click) override;
  void WakePanel() override;
  const char* PoseParameter() const override { return "IsHorizontalCorrect"; }
  const char* SpeedParameter() const override { return "HorizontalWheelSpeed"; }
  int Count() const override;
  std::optional<bool>& HeldDirection() override { return _isTopClick; }
  const std::optional<bool>& HeldDirection() const override { return _isTopClick; }

 private:
  std::optional<bool> _isTopClick;  // true: the finger is above the press point
};

// The elevation wheel: with the default step a finger right of the press point lowers the
// elevation, left of it raises it.
class VarticalCorrect : public TurretWheel {
 public:
  OSTOV_COMPONENT(VarticalCorrect)

  int inc = -1;  // clicks per Left(); Rigth() turns by -inc

  void Left();
  void Rigth();

 protected:
  float Axis(ostov::Vec2 position) const override;
  std::optional<int> NextClick(const IConcreteRifle& rifle) const override;
  void Turn(int click) override;
  void WakePanel() override;
  const char* PoseParameter() const override { return "IsVerticalCorrect"; }
  const char* SpeedParameter() const override { return "VerticalWheelSpeed"; }
  int Count() const override;
  std::optional<bool>& HeldDirection() override { return _isLeftClick; }
  const std::optional<bool>& HeldDirection() const override { return _isLeftClick; }

 private:
  std::optional<bool> _isLeftClick;  // true: the finger is right of the press point
};

// The picture of a wheel's panel (the object tagged "WheelVerticalPanel" or "WheelHorizontalPanel"):
// the knurled drum with its click scale, standing where the panel stands and turning with the
// wheel it belongs to, faded with the wheel's count. A panel may carry a camera of its own, which
// the picture keeps; the drawn drum needs none. The optic's correction switch shows and hides the
// pictures, and the bullet camera's slow motion hides them with the rest of the screen.
class WheelPanelPicture : public ostov::Component, public ostov::ImmediateDrawer {
 public:
  // Told when the window changes its size: the drum is laid out anew in every drawing pass.
  void SizeChanged() {}
  ostov::Camera* GetCamera() const { return _camera.Get(); }
  // The wheel whose drum this is: the nearest above the picture, its own object included.
  const TurretWheel* Wheel();

  // ImmediateDrawer
  void OnDrawGui(ostov::Painter& painter) override;

 protected:
  void Awake() override;
  virtual TurretWheel* FindWheel() const = 0;
  virtual bool Vertical() const = 0;  // the drum's axis runs down the screen

 private:
  ostov::Handle<ostov::Camera> _camera;
  ostov::Handle<TurretWheel> _wheel;
  bool _toldNoWheel = false;
};

// The drum of the windage wheel: its axis lies across the screen, and it turns up and down.
class WheelHorizontalCamera : public WheelPanelPicture {
 public:
  OSTOV_COMPONENT(WheelHorizontalCamera)

 protected:
  TurretWheel* FindWheel() const override;
  bool Vertical() const override { return false; }
};

// The drum of the elevation wheel: its axis runs down the screen, and it turns sideways.
class WheelVerticalCamera : public WheelPanelPicture {
 public:
  OSTOV_COMPONENT(WheelVerticalCamera)

 protected:
  TurretWheel* FindWheel() const override;
  bool Vertical() const override { return true; }
};

}  // namespace talvorek
