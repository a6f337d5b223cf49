#pragma once
// The options record "GameSettings" and the small records beside it: the open-world
// position, the one-time flags and the surprise-attack flag.

#include <string>

namespace talvorek {

class GameSettingsPrefs {
 public:
  static constexpr const char* Key = "GameSettings";
  static constexpr int MinWidth = 800;

  // Reads the record into GameSettings once per process; a missing record is written
  // from the current options with quality level 1.
  void Load(bool ShouldExpensiveChangesBeApplied);
  void Save();

  // The 22 fields as Save writes them.
  static std::string RecordText();
  // Whether this process has read the record; tests start a new "process" by clearing it.
  static bool IsLoaded();
  static void ForgetLoad();

 private:
  // The record has been read in this process.
  static inline bool _isLoad = false;
};

class WorldSettingsPrefs {
 public:
  static constexpr const char* Key = "WorldSettings";
  void Load();
  void Save(int worldBasePosition, int worldScenarioNumber);
};

class SpecificVariablesPrefs {
 public:
  static constexpr const char* Key = "SpecificVariables";
  void Get();
  void Save(const std::string& var1);
};

class SecureAttackPrefs {
 public:
  static constexpr const char* Key = "SecureAttack";
  void Save(int val);
  bool Get();
};

}  // namespace talvorek
