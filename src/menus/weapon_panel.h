#pragma once
// One rifle of the research table: its name, whether it is researched, how far its research
// has come, and the research button once the rifle before it in the chain is done. The rifle
// under research takes the experience waiting in the pool and is researched once it has its
// cost. The class also names rifles, binoculars and weather stations for every other screen.

#include <string>

#include "ballistics/devices/device_kinds.h"
#include "ballistics/rifles/rifle_kinds.h"
#include "core/prefs/preference_helper.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
class Object;
class UiImage;
class UiRect;
}  // namespace ostov

namespace talvorek {

class WeaponPanelScript : public PreferenceHelper {
 public:
  OSTOV_COMPONENT(WeaponPanelScript)

  static constexpr const char* ExperienceSuffix = "experienceforresearchweapon";
  static constexpr const char* CurrentResearchKey = "currentresearchweapon";
  static constexpr float InfoReopenDelay = 0.1F;  // s after a window closed before the next may open

  RiflesEnum _rifle = RiflesEnum::None;
  RiflesEnum _previosRifle = RiflesEnum::None;
  int _experienceForResearch = 0;  // experience points, 0..

  RiflesEnum Rifle() const { return _rifle; }
  RiflesEnum PreviosRifle() const { return _previosRifle; }
  int ExperienceForResearch() const { return _experienceForResearch; }
  static bool IsShowWindowsForInfo() { return _isShowWindowsForInfo; }
  bool IsResearched() const { return _isResearched; }
  const std::string& Header() const { return _header; }

  static std::string GetName(RiflesEnum rifle);
  static std::string GetBinocularsName(BinocularisEnum bincl);
  static std::string GetMeteoName(MeteoEnum bincl);
  static std::string GetBinocularsInfo(BinocularisEnum bincl);
  static std::string GetMeteoInfo(MeteoEnum bincl);
  static std::string GetCartridgeName(const std::string&) { return {}; }
  static std::string GetExpCount(const std::string&) { return {}; }
  static std::string GetWeaponInfo(RiflesEnum) { return {}; }
  static std::string GetCartridgeInfo(const std::string&, int) { return {}; }
  // The progress label: "37%", or the cost and "(0%)" before any point is gathered.
  static std::string ProgressText(int gathered, int cost);

  void Reload();
  void RelodAllPanels();
  void ClickInfo();
  void Window();
  void UpdateResearchButton(bool state);
  void Message() {}
  void MessageClick() {}
  void UpdateExperiensCurrentWeapon() {}

  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  ostov::Object* Child(const char* name) const;
  // What the information window says of the rifle's research.
  std::string InfoText() const;
  ostov::UiImage* Backgound();
  ostov::Label* ExpText();
  ostov::Object* ResearchButton();
  // The rifle's picture, "Picture" under the panel's image; its place in the scene is kept.
  ostov::UiRect* RiflePicture();
  // Keeps the picture clear of the research button while that is shown.
  void FitPicture(bool besideButton);

  // One information window for the whole table; the panel that opened it answers for it.
  static inline bool _isShowWindowsForInfo = false;
  bool _ownsWindow = false;
  ostov::Handle<ostov::Label> _expTextMesh;
  ostov::Handle<ostov::Label> _buttonTextMesh;
  ostov::Handle<ostov::Object> _childRendererButton;
  ostov::Handle<ostov::UiImage> _childRendererBackgound;
  ostov::Handle<ostov::UiRect> _riflePicture;
  float _pictureFoot = 0, _pictureHeight = 0;  // reference units, as the scene placed the picture
  float _closeOnWindow = 0;                    // s left before another window may open
  bool _isResearched = false;
  std::string _header;
};

}  // namespace talvorek
