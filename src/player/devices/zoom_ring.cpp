/*
 * Turns drags and button clicks into magnification steps for the rifle scope or the binoculars,
 * and draws the tick scale beside them. A press stores its position, each move sets a direction
 * and a speed from the distance to it, and Update makes the steps whenever _timeout runs out, so a
 * finger held still keeps zooming. Steps go out through the player rig, while the texts and the
 * scale read the magnification back from WeaponState through Held. Start must have found the label
 * and the canvas before the ring can show its text or draw.
 */
#include "player/devices/zoom_ring.h"

#include <cmath>

#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/ui/graphics.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "player/body/correctors_hide.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

namespace {

// The magnification of what the hands hold, with its range; nothing while the weather station is held.
struct HeldOptics {
  bool present = false;
  // False for a fixed magnification; IsTrue then keeps drags from zooming.
  bool variable = false;
  float magnification = 0;
  float minZoom = 0;
  float maxZoom = 0;
};

// Brings rifle and binoculars to one form, so that the rest of the ring need not ask which is
// held. An empty hand or another hand mode returns the defaults, with present false.
HeldOptics Held() {
  HeldOptics h;
  if (GameSettings::HandMode == HandMode::Rifle) {
    if (const IConcreteRifle* rifle = WeaponState::Rifle.get()) {
      h = {true, rifle->IsZoomedScope, rifle->CurrentIncreaseRate, rifle->MinZoom, rifle->MaxZoom};
    }
  } else if (GameSettings::HandMode == HandMode::Binocularis) {
    if (const IConcreteBinocularis* glasses = WeaponState::Binocularis.get()) {
      h = {true, glasses->IsZoomedScope(), glasses->CurrentIncreaseRate(), static_cast<float>(glasses->MinZoom()),
           static_cast<float>(glasses->MaxZoom())};
    }
  }
  return h;
}

std::string MagnificationText(float magnification) {
  // Rounded to one decimal first, so that float noise from repeated steps of 0.1 does not reach
  // the label.
  return ostov::FormatShortest(ostov::RoundHalfEven(double(magnification), 1));
}

}  // namespace

OSTOV_DESCRIBE(ZoomCorrect) {
  type.Field("CorrectorsHide", &ZoomCorrect::CorrectorsHide)
      .Field("firstPersonSniper", &ZoomCorrect::firstPersonSniper);
  type.Field("Step", &ZoomCorrect::Step).Field("MaxOneRisk", &ZoomCorrect::MaxOneRisk);
  type.Field("MaxButText", &ZoomCorrect::MaxButText).Field("MinButText", &ZoomCorrect::MinButText);
  // The registered step methods are the ones that also wake the panels and rewrite the text; the
  // bare Left and Rigth are not registered.
  type.Method("IntenalLeft", &ZoomCorrect::IntenalLeft).Method("IntenalRigth", &ZoomCorrect::IntenalRigth);
  type.Method("ClickMin", &ZoomCorrect::ClickMin).Method("ClickMax", &ZoomCorrect::ClickMax);
  type.Method("GuiStart", &ZoomCorrect::GuiStart).Method("GuiStop", &ZoomCorrect::GuiStop);
  type.Method("SetIncreaseText", &ZoomCorrect::SetIncreaseText);
  type.Method("UpdateIncreaseText", &ZoomCorrect::UpdateIncreaseText);
}

void ZoomCorrect::Start() {
  if (ostov::Object* parent = GetObject().Parent()) scaler = parent->GetComponentInParent<ostov::UiCanvas>();
  if (const auto* rect = GetObject().GetComponent<ostov::UiRect>()) _rectheight = rect->Size.y;
  // A Step of 0.1 gives 10 ticks per unit, and with MaxOneRisk 4 the scale has 40 intervals. A
  // Step of 0 or less falls back to 1 instead of dividing by it.
  _riskCointInOne = Step > 0 ? ostov::RoundToInt(1.0 / double(Step)) : 1;
  _maxRisk = MaxOneRisk * _riskCointInOne;
  // Takes the first label found among the children, in child order. It has to be known before
  // GuiStart or GuiStop below, which switch it and leave its branch out of ShowFrame.
  for (int i = 0; i < GetObject().ChildCount() && !_text; ++i)
    _text = GetObject().Child(i).GetComponentInChildren<ostov::Label>(true);
  if (ostov::Label* text = _text.Get()) _guiColor = _mainColor = text->Color;
  if (IsTrue())
    GuiStart();
  else
    GuiStop();
}

bool ZoomCorrect::IsTrue() const {
  const HeldOptics h = Held();
  return h.present && h.variable;
}

void ZoomCorrect::GuiStart() {
  SetIncreaseText();
  _isDraw = true;
  if (ostov::Label* text = _text.Get()) text->SetEnabled(true);
  ShowFrame(true);
}

void ZoomCorrect::GuiStop() {
  // The label is disabled as a component while its object stays active, since ShowFrame passes
  // over the child that holds it.
  if (ostov::Label* text = _text.Get()) text->SetEnabled(false);
  _isDraw = false;
  ShowFrame(false);
}

// The ring's strip and end buttons come and go with its scale; its own area still takes a
// finger, so a drag where the ring was brings it back.
void ZoomCorrect::ShowFrame(bool shown) {
  const ostov::Label* text = _text.Get();
  for (int i = 0; i < GetObject().ChildCount(); ++i) {
    ostov::Object& child = GetObject().Child(i);
    // Skips the child that is the label or contains it; its visibility is set by GuiStart and
    // GuiStop. With no label found, every child is switched.
    if (text != nullptr && (&text->GetObject() == &child || text->GetObject().IsChildOf(child))) continue;
    child.SetActive(shown);
  }
}

void ZoomCorrect::ShowMagnification() {
  const HeldOptics h = Held();
  if (!h.present) return;
  if (ostov::Label* text = _text.Get()) text->SetText(MagnificationText(h.magnification));
}

// Writes the range on the two end buttons as well as the current value, which matters when the
// held device changes. UpdateIncreaseText writes the current value alone.
void ZoomCorrect::SetIncreaseText() {
  const HeldOptics h = Held();
  if (!h.present) return;
  ShowMagnification();
  if (ostov::Label* max = MaxButText.Get()) max->SetText("x" + MagnificationText(h.maxZoom));
  if (ostov::Label* min = MinButText.Get()) min->SetText("x" + MagnificationText(h.minZoom));
}

void ZoomCorrect::UpdateIncreaseText() { ShowMagnification(); }

uint32_t ZoomCorrect::PointerMask() const {
  return ostov::PointerKind::Down | ostov::PointerKind::Up | ostov::PointerKind::BeginDrag | ostov::PointerKind::Drag |
         ostov::PointerKind::EndDrag;
}

void ZoomCorrect::OnPointerDown(const ostov::PointerEvent& e) { BeginDrag(e); }

void ZoomCorrect::BeginDrag(const ostov::PointerEvent& data) {
  if (IsTrue()) WakeRing();
  // Negated so that upward counts as positive: a press at y 600 is stored as -600.
  _lastPos = -data.pressPosition.y;
  _timeout = 0;
  CurrentSpeed = Speed::Speed1x;
  // Lets the first MoveDrag after a press start the countdown. Until then _timeout is 0 and Update
  // does nothing, so a press without a move never zooms.
  _isIntit = true;
}

void ZoomCorrect::SetSpeed(float fingerRange) {
  const float d = std::abs(fingerRange);
  // The bounds differ: exactly 40 px is still Speed1x, while exactly 100 px is already Speed4x.
  // The sign is dropped here; MoveDrag keeps the direction separately.
  CurrentSpeed = d >= 100 ? Speed::Speed4x : d > 40 ? Speed::Speed2x : Speed::Speed1x;
}

// The wait before the next step. Update makes at most one step a frame and drops any overshoot, so
// at 60 frames a second 0.02 s takes two frames, about 30 steps a second.
void ZoomCorrect::SetSpeedTimeout() {
  switch (CurrentSpeed) {
    case Speed::Speed4x:
      _timeout = 0.02F;
      break;
    case Speed::Speed2x:
      _timeout = 0.1F;
      break;
    case Speed::Speed1x:
      _timeout = 0.3F;
      break;
  }
}

void ZoomCorrect::MoveDrag(const ostov::PointerEvent& data) {
  if (!IsTrue()) return;
  WakeRing();
  // Measured upward, from the press point.
  const float diff = -data.position.y - _lastPos;
  // After a press at y 600, a finger at y 550 gives -550 + 600 = 50: Speed2x, zooming in.
  SetSpeed(diff);
  // The countdown is started once per press. Restarting it on each move would let a moving finger
  // put off the step again and again; a changed speed takes effect when Update sets the next wait.
  if (_isIntit) {
    SetSpeedTimeout();
    _isIntit = false;
  }
  // Exactly at the press height the last direction is kept.
  if (diff < 0) _isLeftClick = true;
  if (diff > 0) _isLeftClick = false;
}

// Runs for both the end of a drag and the lifted finger, so it may come twice for one gesture; the
// second call changes nothing.
void ZoomCorrect::EndDrag(const ostov::PointerEvent& /*data*/) {
  _timeout = 0;
  _isLeftClick.reset();
}

void ZoomCorrect::Update() {
  // Idle: no drag has started the countdown, or EndDrag has cleared it.
  if (_timeout <= 0) return;
  _timeout -= Clock().DeltaTime;
  if (_timeout > 0) return;
  if (GameSettings::HandMode == HandMode::Rifle || GameSettings::HandMode == HandMode::Binocularis) {
    WakeRing();
    // Without a value the finger has not yet left the press height, so no step is made.
    if (_isLeftClick.has_value()) {
      if (*_isLeftClick)
        Left();
      else
        Rigth();
    }
    SetIncreaseText();
  }
  // Starts the next wait with the speed of the latest move, which keeps the steps coming until
  // EndDrag.
  SetSpeedTimeout();
}

void ZoomCorrect::IntenalLeft() {
  WakeRing();
  Left();
  UpdateIncreaseText();
}

void ZoomCorrect::IntenalRigth() {
  WakeRing();
  Rigth();
  UpdateIncreaseText();
}

int ZoomCorrect::TenthsDigit() {
  if (GameSettings::HandMode == HandMode::Meteo) return 1;
  const HeldOptics h = Held();
  // Rounded before the digit is taken, to agree with the text: 4.26 becomes 4.3, and the digit is
  // 3. The second rounding is needed because 4.3 - 4 comes out slightly below 0.3 in binary.
  const double rounded = ostov::RoundHalfEven(double(h.magnification), 1);
  return ostov::RoundToInt((rounded - std::floor(rounded)) * 10);
}

void ZoomCorrect::OnDrawGui(ostov::Painter& painter) {
  if (!_isDraw) return;
  const ostov::UiSystem* ui = ostov::UiSystem::Of(GetWorld());
  const ostov::UiCanvas* canvas = scaler.Get();
  // The scale is divided by below, so a canvas without a positive one draws nothing.
  if (ui == nullptr || canvas == nullptr || canvas->Scale() <= 0) return;
  const ostov::Vec2 screen = ui->ScreenSize();
  // Dividing reference px by _xs or _ys gives screen px: at canvas scale 2 both are 0.5, and the 5
  // px offset becomes 10.
  _xs = 1 / canvas->Scale();
  _ys = _xs;
  const float h = _rectheight / _ys;
  const float x = screen.x - xTopOffset / _xs;
  // The scale fills a band of height h that ends at screen.y, and the pointer mark sits at its
  // middle.
  const float yc = screen.y - h / 2;
  const float thickness = 1 / _ys;
  const ostov::Color color{_guiColor.r, _guiColor.g, _guiColor.b, _guiColor.a};
  const int d = TenthsDigit();
  // Two strokes from one tip, 21 reference px left of the scale, to 15 px, where the long ticks
  // end; the mark therefore does not cross them.
  GuiHelper::DrawLine(painter, {x - 21 / _xs, yc - 1 / _ys}, {x - 15 / _xs, yc + 2 / _ys}, color, thickness);
  GuiHelper::DrawLine(painter, {x - 21 / _xs, yc - 1 / _ys}, {x - 15 / _xs, yc - 4 / _ys}, color, thickness);
  // Guards the division by _maxRisk and also the remainder: a Step of 4 rounds to 0 ticks per
  // unit, which makes _maxRisk 0 too.
  if (_maxRisk <= 0) return;
  for (int t = 0; t <= _maxRisk; ++t) {
    const float y = (screen.y - h) + h / float(_maxRisk) * float(t);
    // Long ticks mark the whole units, shifted by the tenths digit. With 10 ticks per unit, digit
    // 0 puts them at t = 0, 10, 20, 30 and 40, digit 3 at 7, 17, 27 and 37, so each step of 0.1
    // moves them by one tick.
    const float length = (d + t) % _riskCointInOne == 0 ? xLongLine : xShotLine;
    GuiHelper::DrawLine(painter, {x, y}, {x - length / _xs, y}, color, thickness);
  }
}

void GuiHelper::DrawLine(ostov::Painter& painter, ostov::Vec2 lineStart, ostov::Vec2 lineEnd, const ostov::Color& color,
                         float thickness) {
  painter.DrawLine(lineStart, lineEnd, thickness, color);
}

void GuiHelper::DrawLineStretched(ostov::Painter& painter, ostov::Vec2 lineStart, ostov::Vec2 lineEnd,
                                  const std::string& picture, float thickness) {
  const ostov::Vec2 d = lineEnd - lineStart;
  // The picture is drawn as a level rectangle and turned about lineStart, which takes degrees
  // here: a line from (0, 0) to (0, 10) is a 10 px wide rectangle turned by 90.
  float angle = std::atan2(d.y, d.x) * 57.29578F;
  thickness = std::max(thickness, 1.0F);
  painter.PushRotation(angle, lineStart);
  painter.DrawPicture(picture, {lineStart.x, lineStart.y - std::ceil(thickness / 2), glm::length(d), thickness},
                      ostov::Color{1, 1, 1, 1});
  // Undoes the rotation, which would otherwise turn whatever the painter draws next.
  painter.PopTransform();
}

void GuiHelper::DrawLine(ostov::Painter& painter, ostov::Vec2 lineStart, ostov::Vec2 lineEnd,
                         const std::string& picture, int thickness) {
  const ostov::Vec2 tile = painter.PictureSize(picture);
  // The loops below advance by the tile size and would never end with a size of 0. Leaving before
  // the rotation is pushed keeps push and pop paired.
  if (tile.x <= 0 || tile.y <= 0) return;
  const ostov::Vec2 d = lineEnd - lineStart;
  thickness = std::max(thickness, 1);
  const float width = std::round(glm::length(d));
  const auto height = static_cast<float>(thickness);
  const int above = thickness / 2;  // whole pixels above the line's middle
  const float top = lineStart.y - static_cast<float>(above);
  // Cut by the picture's own coordinates rather than a clip, so that a turned line stays whole.
  painter.PushRotation(std::atan2(d.y, d.x) * 57.29578F, lineStart);
  for (float y = 0; y < height; y += tile.y) {
    const float h = std::min(tile.y, height - y);
    for (float x = 0; x < width; x += tile.x) {
      // The last tile is narrowed and its picture coordinates cut by the same share: a 100 px line
      // with 32 px tiles gets three whole ones and one 4 px wide that uses 0.125 of the picture. A
      // line of no length draws nothing.
      const float w = std::min(tile.x, width - x);
      painter.DrawPicture(picture, {lineStart.x + x, top + y, w, h}, ostov::Color{1, 1, 1, 1},
                          {0, 0, w / tile.x, h / tile.y});
    }
  }
  painter.PopTransform();
}

// The ring changes the magnification only through the rig, which clamps it to the device's range.
FirstPersonSniper* ZoomCorrect::Rig() {
  if (FirstPersonSniper* rig = firstPersonSniper.Get()) return rig;
  // Warns once per ring, as a held drag would otherwise log at every step.
  if (!_warnedNoRig) {
    _warnedNoRig = true;
    ostov::Log::Warning("The zoom ring {} has no player rig to zoom with", GetObject().Name);
  }
  return nullptr;
}

void ZoomCorrect::WakeRing() {
  if (talvorek::CorrectorsHide* panels = CorrectorsHide.Get()) panels->ZoomSwitchOn();
}

// Passes a change rather than a target, so the rig works out the new magnification; without a rig
// the step is dropped.
void ZoomCorrect::Left() {
  if (FirstPersonSniper* rig = Rig()) rig->ZoomValue(-Step);
}

void ZoomCorrect::Rigth() {
  if (FirstPersonSniper* rig = Rig()) rig->ZoomValue(Step);
}

void ZoomCorrect::ClickMin() {
  if (FirstPersonSniper* rig = Rig()) rig->ButtonZoomMinClick();
}

void ZoomCorrect::ClickMax() {
  if (FirstPersonSniper* rig = Rig()) rig->ButtonZoomMaxClick();
}

}  // namespace talvorek
