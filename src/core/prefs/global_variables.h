#pragma once
// Named integers and texts in the store that research, the loadout card and the menus share,
// and the experience points that research earns.

#include <string>

namespace talvorek {

class GlobalVariables {
 public:
  static constexpr const char* Experience = "experience";
  static constexpr const char* CurrentResearchWeapon = "currentresearchweapon";
  static constexpr const char* ResearchSuffix = "experienceforresearchweapon";

  static std::string GetGlobalVariable(const std::string& name);
  static void SaveGlobalVariable(const std::string& name, const std::string& value);
  static int GetGlobalVariableAsInt(const std::string& name);
  static void SaveGlobalVariableInt(const std::string& name, int value);
  // Credits the rifle under research when there is one, the general pool otherwise.
  static void UpdateExperience(int points);
  static int GetClobalExperience();
  // The key of the experience gathered for researching the rifle kind `rifle`.
  static std::string ResearchKey(int rifle);
};

}  // namespace talvorek
