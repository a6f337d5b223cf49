/*
 * Turns drags, swipes and double taps into panel moves and calls on the player rig. PanelOpen
 * measures a swipe from press to release and passes its direction to PanelScript::Click, which
 * picks one of three offsets and goes through MoveTo. PanelScript also refits its height in
 * LateUpdate, which shifts the closed offset along with it. ClearOfPanel reads the panels' screen
 * rectangles in its own LateUpdate and hides the children they overlap. ModeChangeScript holds no
 * device or stance of its own: it reads the hand mode from GameSettings and calls the rig's
 * methods by name.
 */
#include "player/body/panel_script.h"

#include <algorithm>
#include <cmath>

#include "core/game_settings.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/value.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace talvorek {

OSTOV_DESCRIBE(PanelScript) {
  type.Field("PanelTransform", &PanelScript::PanelTransform)
      .Field("SettingsPanel", &PanelScript::SettingsPanel)
      .Field("_offset1", &PanelScript::_offset1)
      .Field("_offset2", &PanelScript::_offset2)
      .Field("_offset3", &PanelScript::_offset3)
      .Field("isClick", &PanelScript::isClick)
      .Field("HandleIcon", &PanelScript::HandleIcon)
      .Field("OpenIcon", &PanelScript::OpenIcon)
      .Field("Columns", &PanelScript::Columns)
      .Field("ColumnsBottom", &PanelScript::ColumnsBottom);
  type.Method("BnClick", &PanelScript::BnClick)
      .Method("BnClick2", &PanelScript::BnClick2)
      .Method("CloseSettings", &PanelScript::CloseSettings);
}

OSTOV_DESCRIBE(PanelOpen) {
  type.Field("PanelScript", &PanelOpen::PanelScript).Field("PanelScript2", &PanelOpen::PanelScript2);
}

OSTOV_DESCRIBE(ClearOfPanel) {}

OSTOV_DESCRIBE(ModeChangeScript) {
  type.Field("FirstPersonSniper", &ModeChangeScript::FirstPersonSniper)
      .Field("IsScopeTap", &ModeChangeScript::IsScopeTap);
}

namespace {
// What the gestures ask of the rig, which lies above the body's code.
const ostov::MemberName kButtonSkopeClick{"ButtonSkopeClick", "FirstPersonSniper"};
const ostov::MemberName kBinocleDown{"BinocleDown", "FirstPersonSniper"};
const ostov::MemberName kMeteoDown{"MeteoDown", "FirstPersonSniper"};
const ostov::MemberName kRifleDown{"RifleDown", "FirstPersonSniper"};
const ostov::MemberName kButtonModeClick{"ButtonModeClick", "FirstPersonSniper"};

// Screen pixels run down the screen; the gestures think of "up" as up.
float Rise(const ostov::PointerEvent& e, float fromY) { return fromY - e.position.y; }

// Added once per event however far the finger went, so ten events shift the panel by one unit; the
// real move comes from OnEndDrag, which snaps to kDragTop or kDragBottom.
constexpr float kDragStep = 0.1F;  // reference units per drag event on the panel itself
constexpr float kDragTop = 60;     // reference units
constexpr float kDragBottom = 0;   // reference units
}  // namespace

PanelScript::PanelScript() { ostov::ComponentChanges<PanelScript>::Note(); }
PanelScript::~PanelScript() { ostov::ComponentChanges<PanelScript>::Note(); }
void PanelScript::OnEnable() { ostov::ComponentChanges<PanelScript>::Note(); }
void PanelScript::OnDisable() { ostov::ComponentChanges<PanelScript>::Note(); }

void PanelScript::Start() {
  // The short panel's offsets replace the scene's values before _closedStrip is worked out from
  // _offset2 below.
  if (GameSettings::IsShortPanelEnabled) {
    _offset1 = 0;
    _offset2 = 44;
    _offset3 = -64;
  }
  // Remembered before ShowHandle can overwrite it, as this is the picture the handle returns to
  // when the panel closes.
  if (const ostov::UiImage* icon = HandleIcon.Get()) _closedIcon = icon->Picture;
  // A panel 600 high with a closed offset of 525 leaves a strip of 75. It must be taken before
  // FitColumns changes the height.
  if (const ostov::UiRect* rect = PanelTransform.Get()) _closedStrip = rect->Size.y - _offset2;
  ShowHandle();
  FitColumns();
}

void PanelScript::LateUpdate() { FitColumns(); }

// The buttons a rifle has no use for are hidden, so the columns grow and shrink with the device
// in hand; the panel follows them rather than hang down half empty.
void PanelScript::FitColumns() {
  ostov::UiRect* rect = PanelTransform.Get();
  // A short panel, or one with no columns listed, keeps the size and offsets it has.
  if (Columns.empty() || rect == nullptr || GameSettings::IsShortPanelEnabled) return;
  float bottom = 0;
  for (const auto& handle : Columns) {
    ostov::UiRect* column = handle.Get();
    if (column == nullptr || !column->GetObject().ActiveSelf()) continue;
    auto* group = column->GetObject().GetComponent<ostov::LayoutGroup>();
    const float needed = group != nullptr ? group->Arrange(column->Size) : column->Size.y;
    // The lowest end among the active columns counts, not the greatest height: a column at 10 that
    // needs 300 ends at 310.
    bottom = std::max(bottom, column->Position.y + needed);
  }
  const float height = bottom + ColumnsBottom;
  // With no active column the old height stays. The half-unit tolerance keeps rounding differences
  // from resizing the panel frame after frame.
  if (bottom <= 0 || std::abs(height - rect->Size.y) < 0.5F) return;
  // Judged against the old _offset2, before it is replaced below. A panel that is open or has been
  // dragged elsewhere is resized but not moved.
  const bool closed = !isClick && std::abs(PanelY() - _offset2) < 0.5F;
  rect->Size.y = height;
  // With a strip of 75, a new height of 350 gives a closed offset of 275, so the same 75 units
  // remain in view.
  _offset2 = height - _closedStrip;
  if (closed) MoveTo(_offset2);
}

void PanelScript::ShowHandle() {
  ostov::UiImage* icon = HandleIcon.Get();
  if (icon == nullptr || OpenIcon.empty()) return;
  icon->Picture = isClick ? OpenIcon : _closedIcon;
}

// The inverse of MoveTo, which negates y: MoveTo(525) stores a Position.y of -525 and this reads
// 525 again. A larger value means a higher panel.
float PanelScript::PanelY() const {
  const ostov::UiRect* rect = PanelTransform.Get();
  return rect != nullptr ? -rect->Position.y : 0.0F;
}

void PanelScript::MoveTo(float y) {
  ostov::UiRect* rect = PanelTransform.Get();
  if (rect == nullptr) {
    ostov::Log::Warning("{}: the equipment panel has no rectangle to move", GetObject().Path());
    return;
  }
  rect->Position = ostov::Vec2(0, -y);
}

void PanelScript::Click(std::optional<bool> isUp) {
  // Without an argument an open panel closes, so _offset3 is reached only by an explicit true
  // while the panel is already open.
  const bool open = isUp.value_or(!isClick);
  if (!open) {
    MoveTo(_offset2);
  } else if (isClick) {
    MoveTo(_offset3);
  } else {
    MoveTo(_offset1);
  }
  // Changed after the move, because the branches above depend on the old state, and before
  // ShowHandle, which picks the picture from the new one.
  isClick = open;
  ShowHandle();
}

void PanelScript::CloseSettings() {
  if (ostov::Object* panel = SettingsPanel.Get()) panel->SetActive(false);
}

uint32_t PanelScript::PointerMask() const {
  return ostov::PointerKind::BeginDrag | ostov::PointerKind::Drag | ostov::PointerKind::EndDrag;
}

// The press position is kept, so the distance covered before the drag was recognised counts too.
void PanelScript::OnBeginDrag(const ostov::PointerEvent& e) { _lastPos = e.pressPosition.y; }

void PanelScript::OnDrag(const ostov::PointerEvent& e) {
  // Both flags are reset on each event, so the last event decides where OnEndDrag snaps. The rise
  // is measured from the press, not from the previous event: back at the press height both stay
  // false and the panel rests where it is.
  top = false;
  bottom = false;
  const float rise = Rise(e, _lastPos);
  if (rise > 0) {
    MoveTo(std::min(PanelY() + kDragStep, kDragTop));
    top = true;
  } else if (rise < 0) {
    MoveTo(std::max(PanelY() - kDragStep, kDragBottom));
    bottom = true;
  }
}

void PanelScript::OnEndDrag(const ostov::PointerEvent& /*e*/) {
  if (bottom) {
    MoveTo(kDragBottom);
  } else if (top) {
    MoveTo(kDragTop);
  }
}

// The choice is made once; a later change of the setting does not switch panels.
void PanelOpen::Start() { _panel = GameSettings::IsShortPanelEnabled ? PanelScript2 : PanelScript; }

uint32_t PanelOpen::PointerMask() const {
  return ostov::PointerKind::BeginDrag | ostov::PointerKind::Drag | ostov::PointerKind::EndDrag;
}

void PanelOpen::OnBeginDrag(const ostov::PointerEvent& e) { _beginPosY = e.pressPosition.y; }

void PanelOpen::OnEndDrag(const ostov::PointerEvent& e) {
  const float rise = Rise(e, _beginPosY);
  // Exactly 80 px is still ignored. A press at y = 400 released at 500 has a rise of -100, which
  // passes and opens the panel.
  if (std::abs(rise) <= SwipePixels) return;
  ::talvorek::PanelScript* panel = _panel.Get();
  if (panel == nullptr) {
    ostov::Log::Warning("{}: no equipment panel to open or close", GetObject().Path());
    return;
  }
  panel->Click(rise < 0);  // a swipe down opens it, a swipe up closes it
}

void ClearOfPanel::CollectPanelRects() {
  // Gathered afresh on each call, since panels move, resize and switch off between frames.
  _covers.clear();
  for (PanelScript* panel : _panels.All(GetWorld())) {
    if (!panel->ActiveAndEnabled()) continue;
    const ostov::UiRect* rect = panel->PanelTransform.Get();
    if (rect == nullptr || !rect->GetObject().ActiveInHierarchy()) continue;
    _covers.push_back(rect->ScreenRect());
    // What the panel opens beside itself (its look settings) covers as much as the panel.
    for (ostov::Graphic* g : rect->GetObject().GetComponentsInChildren<ostov::Graphic>()) {
      const ostov::UiRect* part = g->GetObject().GetComponent<ostov::UiRect>();
      if (g->Enabled() && part != nullptr && part != rect) _covers.push_back(part->ScreenRect());
    }
  }
}

bool ClearOfPanel::Covered(const ostov::Rect& screen) const {
  return std::any_of(_covers.begin(), _covers.end(),
                     [&](const ostov::Rect& c) { return !c.Intersect(screen).Empty(); });
}

void ClearOfPanel::LateUpdate() {
  const ostov::UiRect* own = GetObject().GetComponent<ostov::UiRect>();
  const ostov::UiCanvas* canvas = GetObject().GetComponentInParent<ostov::UiCanvas>();
  if (own == nullptr || canvas == nullptr) return;
  CollectPanelRects();
  for (int i = 0; i < GetObject().ChildCount(); ++i) {
    ostov::Object& child = GetObject().Child(i);
    const ostov::UiRect* rect = child.GetComponent<ostov::UiRect>();
    if (rect == nullptr) continue;
    // An entry in _hidden marks a child that was switched off here, as opposed to one that other
    // code keeps inactive.
    const auto mine = std::find_if(_hidden.begin(), _hidden.end(),
                                   [&](const ostov::Handle<ostov::Object>& h) { return h.Get() == &child; });
    const bool hiddenHere = mine != _hidden.end();
    // A hidden child is not laid out, so its place is worked out afresh from its anchors.
    const ostov::Rect screen = rect->GetAnchoring().Resolve(own->LocalRect()).Scaled(canvas->Scale());
    if (Covered(screen)) {
      // A child that is already inactive is not recorded, so one switched off elsewhere stays off
      // after the panel has gone. A recorded child that other code shows again while covered is
      // hidden again without a second entry.
      if (child.ActiveSelf()) {
        child.SetActive(false);
        if (!hiddenHere) _hidden.emplace_back(&child);
      }
    } else if (hiddenHere) {
      if (!child.ActiveSelf()) child.SetActive(true);
      _hidden.erase(mine);
    }
  }
}

uint32_t ModeChangeScript::PointerMask() const {
  return ostov::PointerKind::Click | ostov::PointerKind::BeginDrag | ostov::PointerKind::Drag |
         ostov::PointerKind::EndDrag;
}

void ModeChangeScript::CallRig(const ostov::MemberName& method, std::vector<ostov::Value> args) {
  ostov::Object* rig = FirstPersonSniper.Get();
  if (rig == nullptr) {
    ostov::Log::Warning("{}: no player rig to tell of the gesture", GetObject().Path());
    return;
  }
  // The components are tried in order and the first that accepts the call ends the search, so the
  // method runs on one component at most.
  for (int i = 0; i < rig->ComponentCount(); ++i) {
    if (ostov::CallMethod(rig->ComponentAt(i), method, args)) return;
  }
  ostov::Log::Warning("{}: the player rig has no {}", GetObject().Path(), method.Name());
}

void ModeChangeScript::OnPointerClick(const ostov::PointerEvent& e) {
  // Exactly two, so a third quick tap with a count of 3 does not trigger the gesture again.
  if (e.clickCount != 2) return;
  if (IsScopeTap) {
    CallRig(kButtonSkopeClick);
    return;
  }
  // The devices form a ring: Rifle asks for BinocleDown, Binocularis for MeteoDown and Meteo for
  // RifleDown.
  switch (GameSettings::HandMode) {
    case HandMode::Rifle:
      CallRig(kBinocleDown);
      break;
    case HandMode::Binocularis:
      CallRig(kMeteoDown);
      break;
    case HandMode::Meteo:
      CallRig(kRifleDown, {ostov::Value(false)});
      break;
  }
}

void ModeChangeScript::OnBeginDrag(const ostov::PointerEvent& e) { _lastPos = e.pressPosition.y; }

void ModeChangeScript::OnDrag(const ostov::PointerEvent& e) {
  // One drag gives at most one stance call. The flag blocks the events that follow until OnEndDrag
  // clears it.
  if (_isIntit) return;
  _isIntit = true;
  const float rise = Rise(e, _lastPos);
  // A press at y = 300 with the event at 285 gives a rise of 15, more than 10, so the rig is
  // called with (true, false), meaning up.
  if (rise > SwipePixels) {
    CallRig(kButtonModeClick, {ostov::Value(true), ostov::Value(false)});
  } else if (rise < -SwipePixels) {
    CallRig(kButtonModeClick, {ostov::Value(false), ostov::Value(true)});
  }
}

void ModeChangeScript::OnEndDrag(const ostov::PointerEvent& /*e*/) { _isIntit = false; }

}  // namespace talvorek
