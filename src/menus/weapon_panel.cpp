/*
 * Decides what one panel of the research table shows, and turns rifles and devices into localized
 * text. Reload is the centre: it resets the picture, the progress label and the button, reads the
 * saved state, and repaints by the first case that fits. That state sits in global variables keyed
 * by the rifle's stored name, which is how a panel learns about the rifle before it. When research
 * completes, the panel has all panels reload. The information window runs beside this, behind a
 * block shared by the panels that Update lifts shortly after the window is confirmed.
 */
#include "menus/weapon_panel.h"

#include <algorithm>

#include "core/localization/device_names.h"
#include "core/localization/localization.h"
#include "core/messages/sniper_windwos_message.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"

namespace talvorek {

namespace {

const ILocalization& Texts() { return LocalizationManager::Instance().LocalizationCollection(); }

const ostov::Color kResearched{1, 1, 1, 1};
const ostov::Color kLocked{1, 0, 0, 1};
const ostov::Color kUnderResearch{1, 0.92156863F, 0.015686275F, 1};

// The stored name of a rifle, which is also the key of its research flag.
std::string KeyOf(RiflesEnum rifle) { return std::string(RiflesEnumName(rifle)); }

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a rifle added
// without a name. None gives an empty string.
std::string WeaponPanelScript::GetName(RiflesEnum rifle) {
  switch (rifle) {
    case RiflesEnum::SVD:
      return Texts().Text(27);
    case RiflesEnum::VSS:
      return Texts().Text(32);
    case RiflesEnum::VSK94:
      return Texts().Text(26);
    case RiflesEnum::VSSK:
      return Texts().Text(29);
    case RiflesEnum::SVU:
      return Texts().Text(28);
    case RiflesEnum::SV98:
      return Texts().Text(30);
    case RiflesEnum::M110SASS:
      return Texts().Text(31);
    case RiflesEnum::SV98338:
      return Texts().Text(43);
    case RiflesEnum::AWM:
      return Texts().Text(64);
    case RiflesEnum::M40A5:
      return Texts().Text(187);
    case RiflesEnum::ORSIS300:
      return Texts().Text(224);
    case RiflesEnum::ORSIS308:
      return Texts().Text(223);
    case RiflesEnum::ORSIS338:
      return Texts().Text(222);
    case RiflesEnum::ORSIS264:
      return Texts().Text(235);
    case RiflesEnum::None:
      break;
  }
  return {};
}

std::string WeaponPanelScript::GetBinocularsName(BinocularisEnum bincl) {
  switch (bincl) {
    case BinocularisEnum::x7:
      return Texts().Text(156);
    case BinocularisEnum::x8_RangeDetector:
      return Texts().Text(157);
    case BinocularisEnum::x8_SpeedDetector:
      return Texts().Text(158);
    default:
      return {};
  }
}

std::string WeaponPanelScript::GetMeteoName(MeteoEnum bincl) { return MeteoName(bincl); }

std::string WeaponPanelScript::GetBinocularsInfo(BinocularisEnum bincl) {
  switch (bincl) {
    case BinocularisEnum::x7:
    case BinocularisEnum::x8_RangeDetector:
      return Texts().Text(38);
    case BinocularisEnum::x8_SpeedDetector:
      return Texts().Text(78);
    default:
      return {};
  }
}

std::string WeaponPanelScript::GetMeteoInfo(MeteoEnum bincl) {
  switch (bincl) {
    case MeteoEnum::SimpleMeteo:
    case MeteoEnum::ZeroMeteo:
      return Texts().Text(41);
    case MeteoEnum::MeteoWithBallisticCalc:
      return Texts().Text(42);
    default:
      return {};
  }
}

// 150 points of 400 give 15000 / 400 = "37%", rounded down; none of 400 gives "400(0%)". The
// product is taken in long long because 30,000,000 points times 100 would already overflow a
// 32-bit int. Nothing caps the result: 500 of 400 reads "125%".
std::string WeaponPanelScript::ProgressText(int gathered, int cost) {
  if (gathered >= 1 && cost >= 1) return std::to_string(static_cast<long long>(gathered) * 100 / cost) + "%";
  return std::to_string(cost) + "(0%)";
}

// Looks at direct children only and takes the first with that name. Callers must accept null,
// since a panel may lack the part.
ostov::Object* WeaponPanelScript::Child(const char* name) const {
  for (int i = 0; i < GetObject().ChildCount(); ++i)
    if (GetObject().Child(i).Name == name) return &GetObject().Child(i);
  return nullptr;
}

// The handle is filled on first use and looked up again only while it is empty; the lookups below
// work the same way.
ostov::UiImage* WeaponPanelScript::Backgound() {
  if (!_childRendererBackgound)
    if (ostov::Object* picture = Child("WeaponPanel2"))
      _childRendererBackgound = picture->GetComponent<ostov::UiImage>();
  return _childRendererBackgound.Get();
}

ostov::Label* WeaponPanelScript::ExpText() {
  if (!_expTextMesh)
    if (ostov::Object* picture = Child("WeaponPanel2"))
      if (ostov::Object* label = picture->Find("CanvasTextExp")) _expTextMesh = label->GetComponent<ostov::Label>();
  return _expTextMesh.Get();
}

ostov::Object* WeaponPanelScript::ResearchButton() {
  if (!_childRendererButton) _childRendererButton = Child("WeaponBotton");
  return _childRendererButton.Get();
}

// The place is recorded together with the handle, before FitPicture has moved anything. Recorded
// later, it would take the shortened picture for the original, and each Reload would shorten it
// further.
ostov::UiRect* WeaponPanelScript::RiflePicture() {
  if (!_riflePicture)
    if (ostov::Object* panel = Child("WeaponPanel2"))
      if (ostov::Object* picture = panel->Find("Picture"))
        if (auto* rect = picture->GetComponent<ostov::UiRect>()) {
          _riflePicture = rect;
          _pictureFoot = rect->Position.y;
          _pictureHeight = rect->Size.y;
        }
  return _riflePicture.Get();
}

void WeaponPanelScript::FitPicture(bool besideButton) {
  ostov::UiRect* picture = RiflePicture();
  ostov::Object* button = ResearchButton();
  ostov::UiRect* place = button != nullptr ? button->GetComponent<ostov::UiRect>() : nullptr;
  if (picture == nullptr || place == nullptr) return;
  // The recorded place is restored first, so repeated calls do not add up and hiding the button
  // gives the picture its full height back.
  picture->Position.y = _pictureFoot;
  picture->Size.y = _pictureHeight;
  // Both hang from the panel's foot: the picture keeps its top edge and ends above the button,
  // as far from it as it stood from the foot.
  const auto fromFoot = [](const ostov::UiRect& r) {
    return r.AnchorMin.y == 1 && r.AnchorMax.y == 1 && r.Pivot.y == 1;
  };
  if (!besideButton || !fromFoot(*picture) || !fromFoot(*place)) return;
  // Positions here grow towards the foot. With the button at -10 and 40 high, its top is at -50; a
  // picture at -10 and 100 high moves to -60 and becomes 50 high, so its top edge stays at -110. A
  // button reaching above that edge leaves a height of 0, not a negative one.
  const float buttonTop = place->Position.y - place->Size.y;
  picture->Position.y = buttonTop + _pictureFoot;
  picture->Size.y = std::max(0.0F, buttonTop + _pictureHeight);
}

// The name label is written once here; Reload does not touch it.
void WeaponPanelScript::Start() {
  if (ostov::Object* picture = Child("WeaponPanel2"))
    if (ostov::Object* name = picture->Find("CanvasTextWeapon"))
      if (auto* label = name->GetComponent<ostov::Label>()) label->SetText(GetName(_rifle));
  Reload();
}

// Everything is first put into the researched look, with no label and no button, so the early
// return for a researched rifle needs no cleanup and nothing stays from the previous state.
void WeaponPanelScript::Reload() {
  ostov::UiImage* picture = Backgound();
  ostov::Label* progress = ExpText();
  if (picture != nullptr) picture->Color = kResearched;
  if (progress != nullptr) progress->GetObject().SetActive(false);
  UpdateResearchButton(false);

  const std::string key = KeyOf(_rifle);
  _isResearched = GetGlobalVariableAsInt(key) == 1;
  _header = GetName(_rifle) + "(" + (_isResearched ? Texts().Text(50) : Texts().Text(51)) + ")";
  if (_isResearched) return;

  // The first rifle of the chain is the player's from the start.
  if (_rifle == RiflesEnum::VSK94) {
    // The flag must be saved before the nested call, which ends at the check above only because
    // the flag then reads 1.
    SaveGlobalVariableInt(key, 1);
    Reload();  // shown as the player's own at once, not from the next visit
    return;
  }
  if (picture != nullptr) picture->Color = kLocked;

  // The saved value is the rifle's enum number, so renumbering RiflesEnum would make existing
  // saves point at another rifle.
  const bool underResearch = GetGlobalVariableAsInt(CurrentResearchKey) == static_cast<int>(_rifle);
  // GatherResearch runs only for the rifle under research, and before the label is written, so the
  // label shows the points after gathering. The reload that follows includes this panel again and
  // relies on the research flag being set by then.
  if (underResearch && GlobalVariables::GatherResearch(static_cast<int>(_rifle), _experienceForResearch)) {
    RelodAllPanels();  // this one as researched, the next of the chain with its button
    return;
  }
  if (progress != nullptr) {
    progress->GetObject().SetActive(true);
    progress->SetText(ProgressText(GetGlobalVariableAsInt(key + ExperienceSuffix), _experienceForResearch));
  }
  if (underResearch) {
    if (picture != nullptr) picture->Color = kUnderResearch;
    return;
  }
  // Reached only by a locked rifle that is not under research; its button appears once the rifle
  // before it is researched.
  UpdateResearchButton(GetGlobalVariableAsInt(KeyOf(_previosRifle)) == 1);
}

void WeaponPanelScript::RelodAllPanels() {
  for (WeaponPanelScript* panel : GetWorld().FindAll<WeaponPanelScript>()) panel->Reload();
}

// The picture is refitted on every change of the button, shown or hidden; without a button neither
// the picture nor the label is touched.
void WeaponPanelScript::UpdateResearchButton(bool state) {
  ostov::Object* button = ResearchButton();
  if (button == nullptr) return;
  button->SetActive(state);
  FitPicture(state);
  if (!_buttonTextMesh) _buttonTextMesh = button->GetComponentInChildren<ostov::Label>(true);
  if (auto* label = _buttonTextMesh.Get()) label->SetText(Texts().Text(23));
}

// The block is static, so an open window on one panel stops clicks on all the others. Both flags
// are set before Window, which clears them again if nothing opens.
void WeaponPanelScript::ClickInfo() {
  if (_isShowWindowsForInfo) return;
  _isShowWindowsForInfo = true;
  _ownsWindow = true;
  Window();
}

// The researched state is the one the last Reload found, while the points are read afresh. The
// order of the cases matters: an unfinished predecessor is named first, and the waiting pool is
// mentioned only if this rifle could be started but has not been.
std::string WeaponPanelScript::InfoText() const {
  if (_isResearched) return "Винтовка исследована.";
  const std::string key = KeyOf(_rifle);
  const int gathered = GetGlobalVariableAsInt(key + ExperienceSuffix);
  std::string text = "Опыт для исследования: " + std::to_string(_experienceForResearch) +
                     ". Набрано: " + std::to_string(gathered) + ".";
  if (_previosRifle != RiflesEnum::None && GetGlobalVariableAsInt(KeyOf(_previosRifle)) != 1)
    text += " Сначала нужно исследовать " + GetName(_previosRifle) + ".";
  else if (GetGlobalVariableAsInt(CurrentResearchKey) == static_cast<int>(_rifle))
    text += " Исследуется сейчас: опыт боёв идёт на эту винтовку.";
  else if (const int pool = GetClobalExperience(); pool > 0)
    text += " Накопленный опыт (" + std::to_string(pool) + ") перейдёт на неё, как только начнётся исследование.";
  return text;
}

void WeaponPanelScript::Window() {
  // The callback holds a handle, not this, so confirming the window after the panel is gone does
  // nothing.
  const ostov::Handle<WeaponPanelScript> self(this);
  ostov::Object* window = SniperWindwosMessage::Show({.Resource = "Messages/MessageInfo",
                                                      .Caption = _header,
                                                      .Content = InfoText(),
                                                      .OkText = Texts().Text(18),
                                                      .Ok =
                                                          [self] {
                                                            if (self) self->_closeOnWindow = InfoReopenDelay;
                                                          }},
                                                     SniperWindwosMessage::InSceneOf(*this));
  if (window == nullptr) {
    // Nothing opened: nothing may stay blocked by it.
    _isShowWindowsForInfo = false;
    _ownsWindow = false;
  }
}

void WeaponPanelScript::Update() {
  if (_closeOnWindow <= 0) return;
  _closeOnWindow -= Clock().DeltaTime;
  if (_closeOnWindow <= 0) {
    _isShowWindowsForInfo = false;
    _ownsWindow = false;
  }
}

void WeaponPanelScript::OnDestroy() {
  // The window goes with the screen; so must the block it put on the others.
  if (_ownsWindow) _isShowWindowsForInfo = false;
}

// The loop counts from 0 to ORSIS264 inclusive, so it needs values without gaps and ORSIS264 as
// the last; a rifle numbered after it would not be registered until the bound is moved.
void WeaponPanelScript::RegisterEnums(ostov::TypeRegistry& registry) {
  std::vector<std::pair<std::string, int64_t>> names;
  for (int kind = 0; kind <= static_cast<int>(RiflesEnum::ORSIS264); ++kind)
    names.emplace_back(std::string(RiflesEnumName(static_cast<RiflesEnum>(kind))), kind);
  registry.AddEnum(typeid(RiflesEnum), std::move(names));
}

OSTOV_DESCRIBE(WeaponPanelScript) {
  using S = WeaponPanelScript;
  type.Extends<PreferenceHelper>();
  type.Field("Rifle", &S::_rifle)
      .Field("PreviosRifle", &S::_previosRifle)
      .Field("ExperienceForResearch", &S::_experienceForResearch);
  type.Method("Reload", &S::Reload)
      .Method("RelodAllPanels", &S::RelodAllPanels)
      .Method("ClickInfo", &S::ClickInfo)
      .Method("Window", &S::Window)
      .Method("UpdateResearchButton", &S::UpdateResearchButton)
      .Method("Message", &S::Message)
      .Method("MessageClick", &S::MessageClick)
      .Method("UpdateExperiensCurrentWeapon", &S::UpdateExperiensCurrentWeapon);
}

}  // namespace talvorek
