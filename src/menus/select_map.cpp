/*
 * Drives the map tiles: a tap flips a tile between chosen and not, and the rest of the screen is
 * then brought into line with it. Click changes the tile's own flag first, because
 * UpdateOthewrButton reads that flag to set the start button before switching the other tiles off.
 * The tiles share two statics, the gathered list AllMaps and LoadedScene, which holds the scene
 * name of the chosen tile. Header and information texts come from one table indexed by the map's
 * number.
 */
#include "menus/select_map.h"

#include <utility>

#include "core/localization/localization.h"
#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "menus/button_script.h"
#include "menus/label_text.h"

namespace talvorek {

namespace {

// Text numbers of each map's header and information, by the map's number.
constexpr std::pair<int, int> kTexts[] = {{114, 130}, {115, 131}, {116, 132}, {117, 133}, {118, 129},
                                          {119, 134}, {120, 135}, {121, 136}, {122, 137}, {123, 140},
                                          {124, 139}, {125, 138}, {126, 141}, {127, 142}, {128, 143},
                                          {183, 184}, {197, 198}, {205, 206}, {207, 208}};

// The enumerator's value is the index into kTexts, so the rows must stay in enumeration order:
// LevelRiver is 17 and gets {205, 206}. A negative value turns into a huge size_t and fails the
// same bounds test as one past the end, which gives null.
const std::pair<int, int>* TextsOf(LevelType type) {
  const auto index = static_cast<size_t>(type);
  return index < std::size(kTexts) ? &kTexts[index] : nullptr;
}

const ILocalization& Texts() { return LocalizationManager::Instance().LocalizationCollection(); }

}  // namespace

std::string SelectMap::HeaderOf(talvorek::LevelType type) {
  const auto* texts = TextsOf(type);
  return texts != nullptr ? Texts().Text(texts->first) : std::string();
}

std::string SelectMap::InfoOf(talvorek::LevelType type) {
  const auto* texts = TextsOf(type);
  return texts != nullptr ? Texts().Text(texts->second) : std::string();
}

void SelectMap::Start() {
  // The header goes into the first label found under the tile's parent; without a parent or a
  // label it is not shown.
  if (ostov::Object* parent = GetObject().Parent())
    if (auto* label = parent->GetComponentInChildren<ostov::Label>()) label->SetText(GetHeader());
  SetLabel(InfoText, GetInfo());
}

void SelectMap::OnDestroy() {
  // The list belongs to the screen: the next visit gathers its own tiles.
  AllMaps.clear();
}

// A tap on the tile already chosen lets it go: the flag turns false, the start button is disabled
// and LoadedScene becomes empty.
void SelectMap::Click() {
  IsEnabledMap = !IsEnabledMap;
  EnableDisableDescription(IsEnabledMap);
  UpdateOthewrButton();
  LoadedScene = IsEnabledMap ? SceneName : std::string();
}

void SelectMap::EnableDisableDescription(bool enable) {
  if (ostov::Object* description = DescriptionObject.Get()) description->SetActive(enable);
  if (ostov::Object* header = HeaderObject.Get()) header->SetActive(!enable);
}

void SelectMap::UpdateOthewrButton() {
  if (AllMaps.empty())
    for (SelectMap* map : GetWorld().FindAll<SelectMap>(true)) AllMaps.emplace_back(map);
  // The start button's parts are kept per tile, and looked up again on a later call as long as no
  // ButtonScript is held.
  if (!_buttonScript)
    if (ostov::Object* start = GetWorld().Find("MainButton", true)) {
      _buttonScript = ostov::Handle<ButtonScript>(start->GetComponent<ButtonScript>());
      _buttonTap = ostov::Handle<ostov::Button>(start->GetComponent<ostov::Button>());
      for (ostov::UiImage* image : start->GetComponentsInChildren<ostov::UiImage>(true))
        if (image->GetObject().Name == "Unavailable") {
          _unavailableSprite = ostov::Handle<ostov::UiImage>(image);
          break;
        }
    }
  // Worked out at the moment of the call: after a rifle is picked, this method has to run again
  // for the button to follow.
  const bool ready = IsEnabledMap && WeaponState::CurrentRifleType != RiflesEnum::None;
  if (auto* button = _buttonTap.Get()) button->SetInteractable(ready);
  if (auto* unavailable = _unavailableSprite.Get()) unavailable->GetObject().SetActive(!ready);
  for (const auto& other : AllMaps) {
    SelectMap* map = other.Get();
    // This tile is left as its caller set it, and a handle whose tile is gone yields null.
    if (map == nullptr || map == this) continue;
    map->IsEnabledMap = false;
    map->EnableDisableDescription(false);
  }
}

void SelectMap::RegisterEnums(ostov::TypeRegistry& registry) {
  using L = talvorek::LevelType;
  // A new map needs its name here as well as a row in kTexts at the index of its value.
  registry.AddEnum<L>({{"LevelOkop1", L::LevelOkop1},
                       {"LevelOkop2", L::LevelOkop2},
                       {"LevelRock", L::LevelRock},
                       {"LevelRockFar", L::LevelRockFar},
                       {"Tir", L::Tir},
                       {"Ruin1", L::Ruin1},
                       {"Ruin2", L::Ruin2},
                       {"Ruin3", L::Ruin3},
                       {"Ruin4", L::Ruin4},
                       {"LevelKramatorsk", L::LevelKramatorsk},
                       {"LevelMonino", L::LevelMonino},
                       {"LevelSlaviansk", L::LevelSlaviansk},
                       {"LevelKanion", L::LevelKanion},
                       {"LevelAttack", L::LevelAttack},
                       {"LevelHillDefense", L::LevelHillDefense},
                       {"Training1", L::Training1},
                       {"LevelForest", L::LevelForest},
                       {"LevelRiver", L::LevelRiver},
                       {"LevelLake", L::LevelLake}});
}

OSTOV_DESCRIBE(SelectMap) {
  using S = SelectMap;
  type.Field("SceneName", &S::SceneName)
      .Field("DescriptionObject", &S::DescriptionObject)
      .Field("HeaderObject", &S::HeaderObject)
      .Field("LevelDepend", &S::LevelDepend)
      .Field("LevelType", &S::LevelType)
      .Field("InfoText", &S::InfoText);
  type.Method("Click", &S::Click)
      .Method("EnableDisableDescription", &S::EnableDisableDescription)
      .Method("UpdateOthewrButton", &S::UpdateOthewrButton);
}

}  // namespace talvorek
