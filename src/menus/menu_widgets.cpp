/*
 * Drives small interface behaviours, most of them built on timers or on toggle events. The dimming
 * toggle is a chain of two countdowns: enabling or waking arms the first, FixedUpdate runs it down
 * and starts the fade, and Update runs the second down and marks the toggle as dimmed. Tooltip
 * triggers turn pointer events into a position and pass it to one shared view, found through a
 * static handle. The blanked label is governed by a single counter that its methods set and Update
 * advances.
 */
#include "menus/menu_widgets.h"

#include "core/localization/localization.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "missions/level.h"

namespace talvorek {

namespace {

ostov::Graphic* TargetOf(const ostov::Toggle& toggle) { return toggle.TargetGraphic.Get(); }

}  // namespace

void ToogleHide::Start() {
  auto* toggle = GetObject().GetComponent<ostov::Toggle>();
  if (toggle == nullptr) return;
  _toggle = ostov::Handle<ostov::Toggle>(toggle);
  _graphic = toggle->Checkmark;
  // The listener holds a handle instead of a bare pointer and tests it on each call, so a value
  // change that arrives after this component is gone does nothing.
  const ostov::Handle<ToogleHide> self(this);
  toggle->OnValueChanged.AddListener(*this, [self](bool) {
    if (self) self->Switched();
  });
}

void ToogleHide::Switched() {
  // The face now shown takes over the alpha of the one shown before: a switch that was dimmed
  // stays dimmed until it wakes, and one woken while on does not go off without its face.
  auto* toggle = _toggle.Get();
  ostov::Graphic* face = toggle != nullptr ? TargetOf(*toggle) : nullptr;
  if (auto* mark = _graphic.Get(); mark != nullptr && face != nullptr) {
    // Switched on, the mark takes the alpha of the box; switched off, the box takes the alpha of
    // the mark. The zero duration makes it immediate, and it has to precede ImgSwitchOn, whose
    // fades start from there.
    ostov::Graphic& shown = toggle->IsOn() ? *mark : *face;
    const ostov::Graphic& before = toggle->IsOn() ? *face : *mark;
    shown.CrossFadeAlpha(before.Color.a, 0);
  }
  ImgSwitchOn();
}

void ToogleHide::OnEnable() {
  ImgSwitchOn();
  // Armed here as well, because ImgSwitchOn returns early, without arming, when the toggle is not
  // dimmed or is off.
  _delayHideImg = IdleSeconds;
}

void ToogleHide::ImgSwitchOn() {
  if (!_isHideImg) return;
  auto* toggle = _toggle.Get();
  // Off, it stays dimmed and still counts as such, so that switching it on brings it back.
  if (toggle != nullptr && !toggle->IsOn()) return;
  // Cleared even when there is no toggle to fade; in that case no new countdown starts here.
  _isHideImg = false;
  if (toggle == nullptr) return;
  // Reached only with the toggle on, so the box fades out and the mark fades in.
  if (auto* target = TargetOf(*toggle)) target->CrossFadeAlpha(0, WakeSeconds);
  if (auto* mark = _graphic.Get()) mark->CrossFadeAlpha(1, WakeSeconds);
  _delayHideImg = IdleSeconds;
}

void ToogleHide::FixedUpdate() {
  // Zero or less means that no countdown is pending, so the fade starts once per arming and not on
  // every later step. With a step of 0.02 s, the 3 s run out after about 150 steps.
  if (_delayHideImg <= 0) return;
  _delayHideImg -= Clock().FixedDeltaTime;
  if (_delayHideImg > 0) return;
  // With the default values the fade lasts 1 s but the toggle counts as dimmed after 0.8 s, so a
  // wake in the last 0.2 s of the fade already takes effect.
  _delayImgTransparent = strobeDuration1;
  auto* toggle = _toggle.Get();
  if (toggle == nullptr) return;
  // Only the face in view is dimmed to half: the mark when on, or the box when off or when there
  // is no mark.
  ostov::Graphic* visible = toggle->IsOn() && _graphic ? _graphic.Get() : TargetOf(*toggle);
  if (visible != nullptr) visible->CrossFadeAlpha(0.5F, strobeDuration);
}

void ToogleHide::Update() {
  if (_isHideImg || _delayImgTransparent <= 0) return;
  _delayImgTransparent -= Clock().DeltaTime;
  if (_delayImgTransparent <= 0) _isHideImg = true;
}

void ToggleHideSourceImgIsOn::Start() {
  auto* toggle = GetObject().GetComponent<ostov::Toggle>();
  if (toggle == nullptr) return;
  _toggle = ostov::Handle<ostov::Toggle>(toggle);
  _graphic = toggle->Checkmark;
  const ostov::Handle<ToggleHideSourceImgIsOn> self(this);
  toggle->OnValueChanged.AddListener(*this, [self](bool) {
    if (self) self->ImgSwitchOn();
  });
}

// Shows exactly one face, the mark when on and the box when off. It runs on a value change or when
// called by name, not from Start.
void ToggleHideSourceImgIsOn::ImgSwitchOn() {
  auto* toggle = _toggle.Get();
  if (toggle == nullptr) return;
  const bool on = toggle->IsOn();
  if (auto* target = TargetOf(*toggle)) target->SetEnabled(!on);
  if (auto* mark = _graphic.Get()) mark->SetEnabled(on);
}

TooltipView* TooltipView::Instance(const ostov::World& world) {
  // The handle is empty before a view has woken and after the recorded one is destroyed. The world
  // is then searched and the result kept for later calls.
  if (!instance) {
    const auto all = world.FindAll<TooltipView>(true);
    if (!all.empty()) instance = ostov::Handle<TooltipView>(all.front());
  }
  return instance.Get();
}

void TooltipView::Awake() {
  // Recorded before the panel hides itself, so triggers can reach it while it is inactive. With
  // several views, the last to wake is the one used.
  instance = ostov::Handle<TooltipView>(this);
  GetObject().SetActive(false);
}

void TooltipView::OnDestroy() {
  // Only the recorded view clears the handle; destroying another one must not disconnect the view
  // in use.
  if (instance.Get() == this) instance = {};
}

void TooltipView::ShowTooltip(const std::string& text, ostov::Vec2 position) {
  if (auto* label = tooltipText.Get(); label != nullptr && label->Text() != text) label->SetText(text);
  if (auto* rect = GetObject().GetComponent<ostov::UiRect>()) {
    // The position is measured from the top-left corner, so the anchor has to match it, whatever
    // the scene had set.
    rect->SetAnchor("top-left");
    rect->Position = position;
  }
  GetObject().SetActive(true);
}

void TooltipView::HideTooltip() { GetObject().SetActive(false); }

bool TooltipView::IsActive() const { return GetObject().ActiveSelf(); }

uint32_t TooltipTrigger::PointerMask() const {
  using namespace ostov::PointerKind;
  return Enter | Exit | Select | Deselect;
}

void TooltipTrigger::StartHover(ostov::Vec2 position) {
  if (auto* view = TooltipView::Instance(GetWorld())) view->ShowTooltip(text, position);
}

void TooltipTrigger::StopHover() {
  if (auto* view = TooltipView::Instance(GetWorld())) view->HideTooltip();
}

void TooltipTrigger::OnPointerEnter(const ostov::PointerEvent& e) {
  // Screen pixels to the canvas's reference units, just below the pointer.
  const auto* rect = GetObject().GetComponent<ostov::UiRect>();
  const ostov::UiCanvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
  // A missing canvas or a scale of zero or less counts as 1, which avoids a division by zero. With
  // a scale of 2, a pointer at (400, 300) gives (200, 168): the gap of 18 is added after the
  // division and so does not depend on the scale.
  const float scale = canvas != nullptr && canvas->Scale() > 0 ? canvas->Scale() : 1;
  StartHover({e.position.x / scale, e.position.y / scale + BelowPointer});
}

void TooltipTrigger::OnSelect(const ostov::PointerEvent&) {
  // Under the control just tapped, so that the finger's target stays in view.
  const auto* rect = GetObject().GetComponent<ostov::UiRect>();
  // The lower left corner of the control's rectangle; without a rectangle the tooltip goes to the
  // origin.
  StartHover(rect != nullptr ? ostov::Vec2(rect->LocalRect().x, rect->LocalRect().Bottom()) : ostov::Vec2(0));
}

void InfoTextScript::Start() { _text = ostov::Handle<ostov::Label>(GetObject().GetComponent<ostov::Label>()); }

void InfoTextScript::ShowStart() {
  // Any value above 2 makes Update return at once, which ends a blanking still in progress.
  t = 20;
  Level::IsShowInfoText = true;
}

void InfoTextScript::ShowStop() {
  t = 20;
  Level::IsShowInfoText = false;
}

void InfoTextScript::Update() {
  if (t > 2) return;
  // ColorStart sets t to 0. With the default duration of 5 s it grows by 0.2 a second, so the
  // label is kept transparent for about 10 s, until t passes 2.
  t += Clock().DeltaTime / duration;
  if (auto* label = _text.Get()) label->Color.a = 0;
}

std::string ChangeTextHeader::PictureOf(ObjType type) {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  switch (type) {
    case ObjType::Weapon:
      return texts.Text(47);
    case ObjType::Ammunition:
      return texts.Text(48);
  }
  // A value outside the enumeration gives an empty path.
  return {};
}

void ChangeTextHeader::Start() {
  // Looked up once, at the start; a later change of the type or of the text table does not reach
  // the image.
  if (auto* image = GetObject().GetComponent<ostov::UiImage>()) image->Picture = PictureOf(_direction);
}

void ChangeTextHeader::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<ObjType>({{"Weapon", ObjType::Weapon}, {"Ammunition", ObjType::Ammunition}});
}

OSTOV_DESCRIBE(ToogleHide) {
  type.Field("strobeDuration", &ToogleHide::strobeDuration).Field("strobeDuration1", &ToogleHide::strobeDuration1);
  type.Method("ImgSwitchOn", &ToogleHide::ImgSwitchOn).Method("ImgSwitchOff", &ToogleHide::ImgSwitchOff);
}

OSTOV_DESCRIBE(ToggleHideSourceImgIsOn) {
  type.Method("ImgSwitchOn", &ToggleHideSourceImgIsOn::ImgSwitchOn)
      .Method("ImgSwitchOff", &ToggleHideSourceImgIsOn::ImgSwitchOff);
}

OSTOV_DESCRIBE(TooltipView) {
  type.Field("tooltipText", &TooltipView::tooltipText);
  type.Method("HideTooltip", &TooltipView::HideTooltip);
}

OSTOV_DESCRIBE(TooltipTrigger) {
  type.Field("text", &TooltipTrigger::text);
  type.Method("StopHover", &TooltipTrigger::StopHover);
}

OSTOV_DESCRIBE(InfoTextScript) {
  type.Field("duration", &InfoTextScript::duration);
  type.Method("ShowStart", &InfoTextScript::ShowStart)
      .Method("ShowStop", &InfoTextScript::ShowStop)
      .Method("ColorStart", &InfoTextScript::ColorStart);
}

// Registered as CurrentObjType although the member is _direction; whatever finds the field by name
// depends on this string, so renaming the member must not change it.
OSTOV_DESCRIBE(ChangeTextHeader) { type.Field("CurrentObjType", &ChangeTextHeader::_direction); }

OSTOV_DESCRIBE(SwitchOnOff) {}

OSTOV_DESCRIBE(WeatherInfoScript) {}

}  // namespace talvorek
