#pragma once
// The two turret wheels of the shooting screen: elevation (VarticalCorrect), turned by dragging
// sideways, and windage (HorizontalCorrect), turned by dragging up or down. While the finger is
// held away from where it pressed, the wheel clicks the turret once per repeat, faster the
// farther the finger is; each click sounds, turns the rifle's turret, turns the hands on the
// turret and shows the new count. The wheels also wake their faded panels.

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

// What the two wheels share: the press, the repeat, the hands' pose and the drawn drum.
class TurretWheel : public ostov::Component, public ostov::PointerHandler, public ostov::ImmediateDrawer {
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
  int Direction() const { return _direction; }

  // PointerHandler
  // The press itself begins the turn, so the panel wakes under the finger before it moves.
  uint32_t PointerMask() const override;
  void OnPointerDown(const ostov::PointerEvent& e) override { BeginDrag(e); }
  void OnBeginDrag(const ostov::PointerEvent& e) override { MoveDrag(e); }
  void OnDrag(const ostov::PointerEvent& e) override { MoveDrag(e); }
  void OnEndDrag(const ostov::PointerEvent& e) override { EndDrag(e); }
  void OnPointerUp(const ostov::PointerEvent& e) override { EndDrag(e); }
  // ImmediateDrawer: the knurled drum with its scale.
  void OnDrawGui(ostov::Painter& painter) override;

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
  virtual void WakePanel() = 0;
  virtual const char* PoseParameter() const = 0;   // the hands' turning pose
  virtual const char* SpeedParameter() const = 0;  // the hands' turning direction
  virtual bool Vertical() const = 0;               // the drum's axis runs down the screen
  virtual int Count() const = 0;                   // the turret position shown

  void PlayClick();
  void ShowCount();
  void SetHandsSpeed(float value);
  static IConcreteRifle* Rifle();

  ostov::Handle<ostov::Animator> _animator;
  std::shared_ptr<ostov::AudioClip> _clickClip;
  ostov::Handle<ostov::AudioSource> _audio;
  float _lastPos = 0;  // screen px: the press point on the wheel's axis
  int _direction = 0;  // +1, -1, or 0 for none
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
  bool Vertical() const override { return false; }
  int Count() const override;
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
  bool Vertical() const override { return true; }
  int Count() const override;

 private:
};

// The cameras that belong to the wheel panels.
class WheelHorizontalCamera : public ostov::Component {
 public:
  OSTOV_COMPONENT(WheelHorizontalCamera)
  void SizeChanged() {}
  ostov::Camera* GetCamera() const { return _camera.Get(); }

 protected:
  void Awake() override;

 private:
  ostov::Handle<ostov::Camera> _camera;
};

class WheelVerticalCamera : public ostov::Component {
 public:
  OSTOV_COMPONENT(WheelVerticalCamera)
  void SizeChanged() {}
  ostov::Camera* GetCamera() const { return _camera.Get(); }

 protected:
  void Awake() override;

 private:
  ostov::Handle<ostov::Camera> _camera;
};

}  // namespace talvorek
