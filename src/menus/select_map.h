#pragma once
// A tile of a map-selection menu: tapped, it becomes the chosen map and shows its description,
// the screen's other tiles let go, and the start button works only while a map is chosen and a
// rifle is too.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Button;
class Label;
class Object;
class UiImage;
}  // namespace ostov

namespace talvorek {

class ButtonScript;

enum class LevelType : int32_t {
  LevelOkop1 = 0,
  LevelOkop2 = 1,
  LevelRock = 2,
  LevelRockFar = 3,
  Tir = 4,
  Ruin1 = 5,
  Ruin2 = 6,
  Ruin3 = 7,
  Ruin4 = 8,
  LevelKramatorsk = 9,
  LevelMonino = 10,
  LevelSlaviansk = 11,
  LevelKanion = 12,
  LevelAttack = 13,
  LevelHillDefense = 14,
  Training1 = 15,
  LevelForest = 16,
  LevelRiver = 17,
  LevelLake = 18,
};

class SelectMap : public ostov::Component {
 public:
  OSTOV_COMPONENT(SelectMap)

  // The scene of the chosen tile; empty while none is chosen.
  static inline std::string LoadedScene;
  // The tiles of the screen, gathered on first use and let go with the screen.
  static inline std::vector<ostov::Handle<SelectMap>> AllMaps;

  std::string SceneName;
  ostov::Handle<ostov::Object> DescriptionObject;
  ostov::Handle<ostov::Object> HeaderObject;
  std::vector<std::string> LevelDepend;
  talvorek::LevelType LevelType = talvorek::LevelType::LevelOkop1;
  ostov::Handle<ostov::Label> InfoText;
  bool IsEnabledMap = false;

  // The header and information texts of a map; empty for a value outside the enumeration.
  static std::string HeaderOf(talvorek::LevelType type);
  static std::string InfoOf(talvorek::LevelType type);
  std::string GetHeader() const { return HeaderOf(LevelType); }
  std::string GetInfo() const { return InfoOf(LevelType); }

  void Click();
  void EnableDisableDescription(bool enable);
  void UpdateOthewrButton();

  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ostov::Handle<ButtonScript> _buttonScript;
  ostov::Handle<ostov::Button> _buttonTap;
  ostov::Handle<ostov::UiImage> _unavailableSprite;
};

}  // namespace talvorek
