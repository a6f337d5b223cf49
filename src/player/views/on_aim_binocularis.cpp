/*
 * Adapts the scope view to the binoculars: the base class's switching stays, while zoom comes from
 * the binoculars in WeaponState and the correction panels are left out. Measured values arrive as
 * text through SetRange and SetSpeed, which store them and fill the labels; UpdateTextState
 * separately decides which labels are seen.
 */
#include "player/views/on_aim_binocularis.h"

#include "ballistics/devices/binocularis.h"
#include "core/localization/localization.h"
#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {

void ShowLabel(const ostov::Handle<ostov::Label>& label, bool show) {
  if (label) label->GetObject().SetActive(show);
}

// The speed finder measures km/h, the unit of the lead tables.
constexpr const char* kSpeedUnit = " км/ч";

// Adds no separators, so spaces must come with the parts: "60" and kSpeedUnit end as "60 км/ч".
std::string Joined(const std::string& caption, const std::string& value, const std::string& unit) {
  std::string text;
  text.reserve(caption.size() + value.size() + unit.size());
  text.append(caption).append(value).append(unit);
  return text;
}

}  // namespace

void OnAimBinocularis::Start() {
  // Models without the speed finder report an empty speed instead of "~".
  if (WeaponState::CurrentBinocularisType != BinocularisEnum::x8_SpeedDetector) _speed.clear();
  StartOptic();
}

std::optional<float> OnAimBinocularis::Zoom() const {
  if (!WeaponState::Binocularis) return std::nullopt;
  return WeaponState::Binocularis->CurrentIncreaseRate();
}

bool OnAimBinocularis::HasZoomableOptic() const {
  return WeaponState::Binocularis && WeaponState::Binocularis->IsZoomedScope();
}

// Unlike the base version, this does not call OnOfCorrectors, whatever panelsEnable says.
void OnAimBinocularis::AfterOnOf(bool /*panelsEnable*/) {
  ShowZoomButtons(HasZoomableOptic() && WeaponState::IsAiming());
}

void OnAimBinocularis::SetRange(const std::string& value) {
  // Stored even when no label is set, so Range() still answers.
  _range = value;
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  if (RangeText) RangeText->SetText(Joined(texts.Text(192), value, texts.Text(194)));
}

void OnAimBinocularis::SetSpeed(const std::string& value) {
  _speed = value;
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  if (SpeedText) SpeedText->SetText(Joined(texts.Text(193), value, kSpeedUnit));
}

void OnAimBinocularis::UpdateTextState() {
  // Both are hidden first, so a change of model leaves no stale readout. OnOf does not call this
  // method; it must run after the aiming flag has changed.
  ShowLabel(RangeText, false);
  ShowLabel(SpeedText, false);
  if (!WeaponState::IsAiming()) return;
  switch (WeaponState::CurrentBinocularisType) {
    case BinocularisEnum::x8_RangeDetector:
      ShowLabel(RangeText, true);
      break;
    case BinocularisEnum::x8_SpeedDetector:
      ShowLabel(RangeText, true);
      ShowLabel(SpeedText, true);
      break;
    default:
      break;
  }
}

OSTOV_DESCRIBE(OnAimBinocularis) {
  type.Extends<OnAim>();
  type.Field("RangeText", &OnAimBinocularis::RangeText).Field("SpeedText", &OnAimBinocularis::SpeedText);
  type.Method("UpdateTextState", &OnAimBinocularis::UpdateTextState);
}

}  // namespace talvorek
