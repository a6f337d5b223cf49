/*
 * Carries option values between the shared GameSettings state and the widgets of one screen. Awake
 * loads the options, Start copies them into the controls without setting off their handlers, and
 * after that the handlers registered by name write single options back. Where one option governs
 * another, the dependent widget is made usable or unusable, both at the start and on a change.
 * Captions are rebuilt from the stored value and not from the widget, so they show what was kept.
 * Widgets are reached through handles that may be empty, and the code skips those.
 */
#include "menus/settings.h"

#include <cmath>

#include "core/game_settings.h"
#include "core/localization/localization.h"
#include "core/prefs/quality_levels.h"
#include "core/prefs/settings_records.h"
#include "core/startup/screen_resolution.h"
#include "engine/base/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphics.h"
#include "menus/label_text.h"

namespace talvorek {

namespace {
using G = GameSettings;

// The renderer's presets, cheapest first, as the quality line names them.
constexpr std::array<const char*, 4> QualityNames = {"низкое", "среднее", "высокое", "наилучшее"};

const ILocalization& Texts() { return LocalizationManager::Instance().LocalizationCollection(); }

// Setting the box without notifying keeps a value shown by code from running the toggle's own
// handler, which would write the option again.
void SetOn(const ostov::Handle<ostov::Toggle>& toggle, bool on) {
  if (auto* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}
// A missing toggle counts as off, and that answer also decides the state of the widgets that
// depend on it in Start.
bool IsOn(const ostov::Handle<ostov::Toggle>& toggle) {
  const auto* t = toggle.Get();
  return t != nullptr && t->IsOn();
}
template <typename T>
void SetUsable(const ostov::Handle<T>& widget, bool usable) {
  if (auto* w = widget.Get()) w->SetInteractable(usable);
}
// The limits go in before the value, so that the value is set against its own range and not
// against the one the slider had before.
void SetSlider(const ostov::Handle<ostov::Slider>& slider, float min, float max, float value) {
  if (auto* s = slider.Get()) {
    s->MinValue = min;
    s->MaxValue = max;
    s->SetValueWithoutNotify(value);
  }
}
}  // namespace

// Looks for an exact match, and ResolutionWidthOf turns the result back: 1024 gives 2, and 2 gives
// 1024. A width of 1000 matches nothing, gives 0 and would come back as 800.
int Settings::ResolutionIndex(int width) {
  for (size_t i = 0; i < Resolutions.size(); ++i)
    if (Resolutions[i] == width) return static_cast<int>(i);
  return 0;
}

int Settings::ResolutionWidthOf(int index) {
  // Index 0 takes this branch too, since its width is also the fallback. Past the test the index
  // is 1 to 6, so the cast to size_t cannot wrap.
  if (index < 1 || index >= static_cast<int>(Resolutions.size())) return Resolutions[0];
  return Resolutions[static_cast<size_t>(index)];
}

std::string Settings::SpeedJoyText(float value) {
  // The sign stands ahead of the x, so the number after it is formatted from the absolute value:
  // -1.5 gives "-x" and then "1.5".
  std::string text = value < 0 ? "-x" : "x";
  // The exact comparison with 0 works for slider input because SliderSpeedJoyChange turns small
  // values into a true 0 first.
  text += value == 0 ? "1" : ostov::FormatPattern(std::fabs(value), "0.0");
  return text;
}

// Start reads the options straight from GameSettings, so they have to be loaded at this earlier
// stage.
void Settings::Awake() { GameSettingsPrefs().Load(true); }

void Settings::Start() {
  const auto& texts = Texts();
  SetLabel(TextHeader, texts.String6());
  SetOn(ToggleSkope, G::IsEnableScopeDisplay());
  SetOn(ToggleInstansing, G::IsDrawInstansing);
  SetOn(ToggleWeaponEquipment, G::IsEnableAutoZeroVertical);
  SetOn(ToggleWeaponAnimations, G::IsFullRifleDraw);
  SetOn(ToggleTargetDirection, G::IsForwardRendering);
  SetOn(ToggleMoveTouchType, G::IsUseMoveTouchTypeAbsolute);
  SetOn(ToggleRotateTouchType, G::IsUseRotateTouchTypeAbsolute);
  SetOn(ToggleShadow, G::IsShadow);
  SetOn(ToggleRealAtmosphere, G::IsRealNature);
  SetOn(ToggleMaxScreenResolution, G::IsMaxScreenResolution);
  SetOn(ToggleGibrid, G::IsGibridRotateJoysticControlStyle);
  SetOn(ToggleShortPanel, G::IsShortPanelEnabled);
  SetOn(ToggleFireBn, G::IsEnbaleDoubleFireButton);
  SetOn(ToggleAutoReloadBn, G::IsEnbaleAutoReload);
  SetOn(ToggleBigFireBn, G::IsBigFire);
  // These three lines read boxes filled just above, so they must follow the SetOn calls. An absent
  // ToggleGibrid reads as off and leaves ToggleRotateTouchType usable, while an absent
  // ToggleWeaponAnimations leaves ToggleSkope unusable.
  SetUsable(ToggleRotateTouchType, !IsOn(ToggleGibrid));
  SetUsable(DropdownReolution, !IsOn(ToggleMaxScreenResolution));
  SetUsable(ToggleSkope, IsOn(ToggleWeaponAnimations));
  // A stored width that the list lacks is shown as the first entry, but the stored width itself is
  // not changed by this.
  if (auto* list = DropdownReolution.Get()) list->SetValueWithoutNotify(ResolutionIndex(G::ResolutionWidth));

  SetLabel(LeabelInstansing, texts.String8());
  SetLabel(LeabelWeaponEquipment, texts.String196());
  SetLabel(LeabelTracerBullets, texts.String107());
  SetLabel(LeabelMoveTouchType, texts.String203());
  SetLabel(LeabelRotateTouchType, texts.String204());
  SetLabel(TextShadow, texts.String233());

  // The top of the range is the last index of QualityNames: four names give 0 to 3, so a whole
  // slider position is also a preset index.
  SetSlider(SliderQuality, 0, static_cast<float>(QualityNames.size() - 1),
            static_cast<float>(QualityLevels::Current()));
  ShowQuality();
  SetSlider(SliderGrassRange, 0, static_cast<float>(G::MaxGrassRange), static_cast<float>(G::GrassRange));
  ShowGrass();
  SetSlider(SliderTreeRange, 0, static_cast<float>(G::MaxTreeRange), static_cast<float>(G::TreeRange));
  ShowTree();
  // This range runs both ways from 0, because the speed may be negative.
  SetSlider(SliderSpeedJoyRange, -G::MaxSpeedJoy, G::MaxSpeedJoy, G::SpeedJoy);
  ShowSpeedJoy();
  // Besides filling the resolution line this calls ScreenResolution::Apply, so opening the screen
  // has an effect beyond its own labels.
  SetResolution();
}

void Settings::OnDestroy() { GameSettingsPrefs().Save(); }

void Settings::ToggleSkopeCheck(bool on) { G::SetIsEnableScopeDisplay(on); }
void Settings::ToggleInstansingCheck(bool on) { G::IsDrawInstansing = on; }
void Settings::ToggleWeaponEquipmentCheck(bool on) { G::IsEnableAutoZeroVertical = on; }
void Settings::ToggleWeaponAnimationCheck(bool on) {
  // Stored before the scope box is refreshed below, because that refresh reads the scope state
  // back instead of assuming it.
  G::IsFullRifleDraw = on;
  SetUsable(ToggleSkope, on);
  // The scope camera needs the rifle drawn: its box shows what is in force.
  SetOn(ToggleSkope, G::IsEnableScopeDisplay());
}
void Settings::ToggleTargetDirectionCheck(bool on) { G::IsForwardRendering = on; }
void Settings::ToggleMoveTouchTypeCheck(bool on) { G::IsUseMoveTouchTypeAbsolute = on; }
void Settings::ToggleRotateTouchTypeCheck(bool on) { G::IsUseRotateTouchTypeAbsolute = on; }
void Settings::ToggleGibridCheck(bool on) {
  G::IsGibridRotateJoysticControlStyle = on;
  // Keeps the rule Start sets up: the box can be changed only while this option is off. Its stored
  // value is left alone, so the earlier choice holds when it becomes usable again.
  SetUsable(ToggleRotateTouchType, !on);
}
void Settings::ToggleShadowCheck(bool on) { G::IsShadow = on; }
void Settings::ToggleNatureCheck(bool on) { G::IsRealNature = on; }
void Settings::ToggleMaxScreenResolutionCheck(bool on) {
  // The flag is stored before SetResolution, which applies the screen size and then prints the
  // outcome.
  G::IsMaxScreenResolution = on;
  SetUsable(DropdownReolution, !on);
  SetResolution();
}
void Settings::ToggleShortPanelCheck(bool on) { G::IsShortPanelEnabled = on; }
void Settings::ToggleFireBnCheck(bool on) { G::IsEnbaleDoubleFireButton = on; }
void Settings::ToggleEnbaleAutoReloadCheck(bool on) { G::IsEnbaleAutoReload = on; }
void Settings::ToggleBigFireCheck(bool on) { G::IsBigFire = on; }

void Settings::SliderQualityChange(float value) {
  // The cast drops any fraction, so 2.9 selects preset 2.
  QualityLevels::Set(static_cast<int>(value), true);
  ShowQuality();
}
void Settings::SliderGrassChange(float value) {
  // The range is kept as a whole number, and the caption prints that number and not the raw slider
  // position.
  G::GrassRange = static_cast<int32_t>(value);
  ShowGrass();
}
void Settings::SliderTreeChange(float value) {
  G::TreeRange = static_cast<int32_t>(value);
  ShowTree();
}
void Settings::SliderSpeedJoyChange(float value) {
  // The comparison is strict: 0.2 becomes 0, while 0.25 is kept. The knob is moved to 0 without
  // notifying, or this handler could be entered again from its own call.
  if (std::fabs(value) < SpeedJoySnap) {
    value = 0;
    if (auto* slider = SliderSpeedJoyRange.Get()) slider->SetValueWithoutNotify(0);
  }
  G::SpeedJoy = value;
  ShowSpeedJoy();
}
// Only stores the width, so index 3 stores 1280. Applying a size is left to SetResolution, which
// is registered by name as well.
void Settings::SelectResolution(int index) { G::ResolutionWidth = ResolutionWidthOf(index); }

void Settings::SetResolution() {
  // Apply comes first so that the size read next is the one in force after it.
  ScreenResolution::Apply();
  const RenderSize size = ScreenResolution::Current();
  SetLabel(TextResolution, ResolutionText(size, ScreenResolution::Display()));
}

// Rendering at 1280 by 720 on a 1920 by 1080 display gives "1280 x 720 1920 1080 (0, 0, 1920,
// 1080) ", trailing space included.
std::string Settings::ResolutionText(const RenderSize& current, const RenderSize& display) {
  const std::string resolution = std::to_string(current.Width) + " x " + std::to_string(current.Height);
  const std::string safeArea = "(0, 0, " + std::to_string(display.Width) + ", " + std::to_string(display.Height) + ")";
  return resolution + " " + std::to_string(display.Width) + " " + std::to_string(display.Height) + " " + safeArea + " ";
}

void Settings::ShowQuality() {
  // The level is read back from QualityLevels and may lie outside the four names; the label then
  // shows the caption alone instead of indexing past the array.
  const int level = QualityLevels::Current();
  const bool known = level >= 0 && level < static_cast<int>(QualityNames.size());
  std::string text = Texts().String177();
  // Emptiness is tested first because back() on an empty string is undefined. Either way the
  // caption ends in a space before the level name.
  if (text.empty() || text.back() != ' ') text += ' ';
  SetLabel(TextQuality, text + (known ? QualityNames[static_cast<size_t>(level)] : ""));
}
void Settings::ShowGrass() {
  SetLabel(TextGrassRange, Texts().String215() + " " + std::to_string(G::GrassRange) + Texts().String194());
}
void Settings::ShowTree() {
  SetLabel(TextTreeRange, Texts().String216() + " " + std::to_string(G::TreeRange) + Texts().String194());
}
std::string Settings::SpeedJoyCaption() const {
  // The match is exact and case-sensitive, so any code other than "Ru" gets the English caption.
  return LocalizationManager::Instance().LanguageCode() == "Ru" ? "Скорость джойстика вращения" : "Joystick speed";
}
void Settings::ShowSpeedJoy() { SetLabel(TextSpeedJoy, SpeedJoyCaption() + " ( " + SpeedJoyText(G::SpeedJoy) + ")"); }

// The strings repeat the members' spelling, odd forms included. Whatever looks a member up by name
// depends on them, so a rename has to consider both sides.
OSTOV_DESCRIBE(Settings) {
  type.Field("TextHeader", &Settings::TextHeader)
      .Field("LeabelSkope", &Settings::LeabelSkope)
      .Field("LeabelInstansing", &Settings::LeabelInstansing)
      .Field("LeabelWeaponEquipment", &Settings::LeabelWeaponEquipment)
      .Field("LeabelTracerBullets", &Settings::LeabelTracerBullets)
      .Field("LeabelTargetDirection", &Settings::LeabelTargetDirection)
      .Field("LeabelMoveTouchType", &Settings::LeabelMoveTouchType)
      .Field("LeabelRotateTouchType", &Settings::LeabelRotateTouchType)
      .Field("TextQuality", &Settings::TextQuality)
      .Field("TextGrassRange", &Settings::TextGrassRange)
      .Field("TextTreeRange", &Settings::TextTreeRange)
      .Field("TextSpeedJoy", &Settings::TextSpeedJoy)
      .Field("TextShadow", &Settings::TextShadow)
      .Field("TextRealAtmosphere", &Settings::TextRealAtmosphere)
      .Field("TextResolution", &Settings::TextResolution);
  type.Field("ToggleSkope", &Settings::ToggleSkope)
      .Field("ToggleInstansing", &Settings::ToggleInstansing)
      .Field("ToggleWeaponEquipment", &Settings::ToggleWeaponEquipment)
      .Field("ToggleWeaponAnimations", &Settings::ToggleWeaponAnimations)
      .Field("ToggleTargetDirection", &Settings::ToggleTargetDirection)
      .Field("ToggleMoveTouchType", &Settings::ToggleMoveTouchType)
      .Field("ToggleRotateTouchType", &Settings::ToggleRotateTouchType)
      .Field("ToggleShadow", &Settings::ToggleShadow)
      .Field("ToggleRealAtmosphere", &Settings::ToggleRealAtmosphere)
      .Field("ToggleMaxScreenResolution", &Settings::ToggleMaxScreenResolution)
      .Field("ToggleGibrid", &Settings::ToggleGibrid)
      .Field("ToggleShortPanel", &Settings::ToggleShortPanel)
      .Field("ToggleFireBn", &Settings::ToggleFireBn)
      .Field("ToggleAutoReloadBn", &Settings::ToggleAutoReloadBn)
      .Field("ToggleBigFireBn", &Settings::ToggleBigFireBn);
  type.Field("SliderQuality", &Settings::SliderQuality)
      .Field("SliderGrassRange", &Settings::SliderGrassRange)
      .Field("SliderTreeRange", &Settings::SliderTreeRange)
      .Field("SliderSpeedJoyRange", &Settings::SliderSpeedJoyRange)
      .Field("DropdownReolution", &Settings::DropdownReolution);
  type.Method("ToggleSkopeCheck", &Settings::ToggleSkopeCheck)
      .Method("ToggleInstansingCheck", &Settings::ToggleInstansingCheck)
      .Method("ToggleWeaponEquipmentCheck", &Settings::ToggleWeaponEquipmentCheck)
      .Method("ToggleWeaponAnimationCheck", &Settings::ToggleWeaponAnimationCheck)
      .Method("ToggleTargetDirectionCheck", &Settings::ToggleTargetDirectionCheck)
      .Method("ToggleMoveTouchTypeCheck", &Settings::ToggleMoveTouchTypeCheck)
      .Method("ToggleRotateTouchTypeCheck", &Settings::ToggleRotateTouchTypeCheck)
      .Method("ToggleGibridCheck", &Settings::ToggleGibridCheck)
      .Method("ToggleShadowCheck", &Settings::ToggleShadowCheck)
      .Method("ToggleNatureCheck", &Settings::ToggleNatureCheck)
      .Method("ToggleMaxScreenResolutionCheck", &Settings::ToggleMaxScreenResolutionCheck)
      .Method("ToggleShortPanelCheck", &Settings::ToggleShortPanelCheck)
      .Method("ToggleFireBnCheck", &Settings::ToggleFireBnCheck)
      .Method("ToggleEnbaleAutoReloadCheck", &Settings::ToggleEnbaleAutoReloadCheck)
      .Method("ToggleBigFireCheck", &Settings::ToggleBigFireCheck)
      .Method("SliderQualityChange", &Settings::SliderQualityChange)
      .Method("SliderGrassChange", &Settings::SliderGrassChange)
      .Method("SliderTreeChange", &Settings::SliderTreeChange)
      .Method("SliderSpeedJoyChange", &Settings::SliderSpeedJoyChange)
      .Method("SelectResolution", &Settings::SelectResolution)
      .Method("SetResolution", &Settings::SetResolution);
}

}  // namespace talvorek
