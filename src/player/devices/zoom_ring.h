#pragma once
// The zoom ring on the right edge of the shooting screen. Dragging up or down on it steps the
// magnification of the scope or the binoculars, faster the farther the finger is from where it
// pressed; two buttons jump to the ends of the range; a text shows the magnification. Along the
// screen's right edge it draws a tick scale with a pointer mark that scrolls with the tenths.

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/ui/painter.h"
#include "engine/ui/selectable.h"
#include "player/devices/turret_wheels.h"

namespace ostov {
class Label;
class Painter;
class UiCanvas;
}  // namespace ostov

namespace talvorek {

class CorrectorsHide;
class FirstPersonSniper;

class ZoomCorrect : public ostov::Component, public ostov::PointerHandler, public ostov::ImmediateDrawer {
 public:
  OSTOV_COMPONENT(ZoomCorrect)

  static constexpr float CLICK_PERIOD = 0.3F;  // s
  static constexpr float xTopOffset = 5;       // reference px from the right screen edge to the scale
  static constexpr float xShotLine = 10;       // reference px, a short tick
  static constexpr float xLongLine = 15;       // reference px, a long tick

  ostov::Handle<::talvorek::CorrectorsHide> CorrectorsHide;
  ostov::Handle<FirstPersonSniper> firstPersonSniper;
  float Step = 0.1F;   // magnification per step, 0..
  int MaxOneRisk = 4;  // whole magnification units on the scale
  ostov::Handle<ostov::Label> MaxButText;
  ostov::Handle<ostov::Label> MinButText;
  Speed CurrentSpeed = Speed::Speed1x;

  const ostov::Color& MainColor() const { return _mainColor; }
  void SetMainColor(const ostov::Color& color) { _mainColor = color; }
  const ostov::Color& GuiColor() const { return _guiColor; }
  void SetGuiColor(const ostov::Color& color) { _guiColor = color; }

  void BeginDrag(const ostov::PointerEvent& data);
  void MoveDrag(const ostov::PointerEvent& data);
  void EndDrag(const ostov::PointerEvent& data);
  // One step down or up, for buttons.
  void IntenalLeft();
  void IntenalRigth();
  void ClickMin();
  void ClickMax();
  // Shown and hidden by the fading panels.
  void GuiStart();
  void GuiStop();
  // One step down or up without the text.
  void Left();
  void Rigth();
  void SetIncreaseText();
  void UpdateIncreaseText();
  // The hands hold the rifle with a variable scope, or variable binoculars.
  bool IsTrue() const;
  void SetSpeed(float fingerRange);
  void SetSpeedTimeout();

  bool IsDraw() const { return _isDraw; }
  float Timeout() const { return _timeout; }  // s to the next step; 0 or less: idle
  int TicksPerUnit() const { return _riskCointInOne; }
  int TotalTicks() const { return _maxRisk; }
  // The tenths digit the scale scrolls by: 1 while the weather station is held.
  static int TenthsDigit();

  // PointerHandler
  uint32_t PointerMask() const override;
  void OnPointerDown(const ostov::PointerEvent& e) override;
  void OnBeginDrag(const ostov::PointerEvent& e) override { MoveDrag(e); }
  void OnDrag(const ostov::PointerEvent& e) override { MoveDrag(e); }
  void OnEndDrag(const ostov::PointerEvent& e) override { EndDrag(e); }
  void OnPointerUp(const ostov::PointerEvent& e) override { EndDrag(e); }
  // ImmediateDrawer: the tick scale.
  void OnDrawGui(ostov::Painter& painter) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  FirstPersonSniper* Rig();
  void WakeRing();
  void ShowMagnification();
  void ShowFrame(bool shown);

  int _riskCointInOne = 10;  // ticks per unit
  int _maxRisk = 40;         // ticks in all
  ostov::Handle<ostov::UiCanvas> scaler;
  float _xs = 1;          // reference width / screen width
  float _ys = 1;          // reference height / screen height
  float _rectheight = 0;  // reference px
  ostov::Color _mainColor{1, 1, 1, 1};
  ostov::Color _guiColor{1, 1, 1, 1};
  bool _isDraw = true;
  ostov::Handle<ostov::Label> _text;
  float _lastPos = 0;                // screen px, the press point's y
  std::optional<bool> _isLeftClick;  // true: below the press point (zoom out)
  float _timeout = 0;                // s
  bool _isIntit = false;
  bool _warnedNoRig = false;
};

// Straight lines for immediate-mode drawing. The painter batches solid colours itself, so a
// line needs no picture of its own colour.
class GuiHelper {
 public:
  GuiHelper() = delete;
  static void DrawLine(ostov::Painter& painter, ostov::Vec2 lineStart, ostov::Vec2 lineEnd, const ostov::Color& color,
                       float thickness = 1);
  // A picture (resource path) stretched along the line, `thickness` px across (at least 1).
  static void DrawLineStretched(ostov::Painter& painter, ostov::Vec2 lineStart, ostov::Vec2 lineEnd,
                                const std::string& picture, float thickness);
  // A picture (resource path) laid along the line at its own size, tile after tile, the last row
  // and column cut to the line; `thickness` px across (at least 1).
  static void DrawLine(ostov::Painter& painter, ostov::Vec2 lineStart, ostov::Vec2 lineEnd, const std::string& picture,
                       int thickness = 1);
};

}  // namespace talvorek
