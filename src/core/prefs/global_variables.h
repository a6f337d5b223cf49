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
  // Moves the general pool into the research of `rifle`, which costs `cost` points, and completes
  // it once its experience reaches the cost: the rifle marked researched, none under research and
  // what went beyond the cost back in the pool, all in one commit. True when it completed.
  static bool GatherResearch(int rifle, int cost);
  // Credits what a fight earned, as UpdateExperience does; the arcade game earns nothing.
  static void EarnExperience(int points);
};

// The experience a fight earns, in points; the research costs run from 1000 to 12000.
struct ExperienceRewards {
  static constexpr int MissionWon = 500;       // a campaign mission or the lesson played to its end
  static constexpr int MatchWithPoints = 250;  // a match that ended with at least one point
  static constexpr int ExercisePassed = 100;   // an exercise of the practice range passed
};

}  // namespace talvorek
