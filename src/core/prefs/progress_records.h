#pragma once
// The player's progress in the store: campaign and practice levels with their checkpoints,
// the last completed level, the prize money and the prize-shop items owned.

#include <string>
#include <utility>
#include <vector>

namespace talvorek {

// Level keys and their values in the fixed order of the stored record.
class LevelTable {
 public:
  explicit LevelTable(std::vector<std::pair<std::string, int>> entries) : _entries(std::move(entries)) {}
  // The value of an existing key; an unknown key throws std::out_of_range, so that no
  // caller can grow the record by a misspelt name.
  int& at(const std::string& key);
  int at(const std::string& key) const;
  bool contains(const std::string& key) const;
  size_t size() const { return _entries.size(); }
  const std::vector<std::pair<std::string, int>>& Entries() const { return _entries; }
  std::vector<std::pair<std::string, int>>& Entries() { return _entries; }

 private:
  std::vector<std::pair<std::string, int>> _entries;
};

class LevelsPrefs {
 public:
  static constexpr const char* Key = "LevelsSettings";
  static constexpr const char* LastHappendKey = "LevelLastHappend";

  LevelsPrefs();
  // Completion flags and, under "_History" keys, the checkpoint segment reached.
  LevelTable Levels;

  void Load();
  void Save();
  void SaveLastHappend(const std::string& levelName);
  std::string LoadLastHappend() const;
};

class GoldPrefs {
 public:
  static constexpr const char* Key = "TournamentExp";
  // Prize money, never negative through these operations.
  int Load() const;
  // Saturates at the largest balance the record can hold.
  void AddGold(int gold);
  void RemoveGold(int gold);
};

class GoldDevicePrefs {
 public:
  static constexpr const char* Prefix = "device";
  bool Load(const std::string& name) const;
  void Set(const std::string& name);
  // Pays `price` of the prize money for the item and stores it as owned, both in one commit,
  // so that neither can be kept without the other. False, and nothing changed, when the item is
  // owned already, the money does not reach or the store fails.
  bool Buy(const std::string& name, int price);
};

// Cartridges by calibre, as the magazine filling hands them out.
struct CartridgeAmmo {
  int Ammo762 = 0;
  int Ammo762_308 = 0;
  int Ammo762_300WM = 0;
  int Ammo86 = 0;
  int Ammo86_338 = 0;
  int Ammo9 = 0;
  int Ammo127 = 0;
  int Ammo65 = 0;
};

}  // namespace talvorek
