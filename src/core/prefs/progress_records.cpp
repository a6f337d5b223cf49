/*
 * Stores level progress, prize money and owned items. LevelsPrefs writes only the values of its
 * table, without their keys, so the position in the table is what ties a stored number to its
 * level. GoldDevicePrefs::Buy works on the same balance key as GoldPrefs. Level writes and
 * purchases flush; AddGold, RemoveGold and Set change the store without a flush of their own.
 */
#include "core/prefs/progress_records.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/game_settings.h"
#include "core/prefs/record_fields.h"
#include "engine/platform/preferences.h"

namespace talvorek {

namespace {
ostov::Preferences& Store() { return ostov::Preferences::Shared(); }

// This order is the record's format: 19 values, Learn0 first and without a checkpoint, then each
// level followed by its "_History" entry. Inserting or moving a key would make existing records
// load into the wrong levels; a key added at the end simply keeps its 0 when an older record is
// read.
std::vector<std::pair<std::string, int>> FreshLevels() {
  std::vector<std::pair<std::string, int>> entries;
  entries.emplace_back("Learn0", 0);
  for (const char* level : {"Kelmor0", "Kelmor1", "Kelmor2", "Kelmor12", "Kelmor13", "Kelmor3", "Kelmor4",
                            "PracticShoting1", "PracticShoting2"}) {
    entries.emplace_back(level, 0);
    entries.emplace_back(std::string(level) + "_History", 0);
  }
  return entries;
}
}  // namespace

int& LevelTable::at(const std::string& key) {
  // The reference returned points into the vector, so it holds only while no entry is added or
  // removed.
  for (auto& [name, value] : _entries)
    if (name == key) return value;
  throw std::out_of_range("no level " + key);
}

// The cast shares the lookup above, which changes nothing itself; the value is returned as a copy.
int LevelTable::at(const std::string& key) const { return const_cast<LevelTable*>(this)->at(key); }

bool LevelTable::contains(const std::string& key) const {
  for (const auto& entry : _entries)
    if (entry.first == key) return true;
  return false;
}

LevelsPrefs::LevelsPrefs() : Levels(FreshLevels()) {}

void LevelsPrefs::Load() {
  // The first run writes the table as it stands, so the record exists from then on.
  if (!Store().HasKey(Key)) {
    Save();
    return;
  }
  const auto fields = record::Split(Store().GetString(Key));
  auto& entries = Levels.Entries();
  // The ";" after the last value gives Split an extra empty field. For a full record it lies
  // beyond the table; in a shorter one it fails to parse and ends the load.
  for (size_t i = 0; i < entries.size() && i < fields.size(); ++i) {
    // Values read before the bad field stay loaded, and later entries keep what they had.
    if (!record::ParseInt(fields[i], entries[i].second)) return;
  }
}

void LevelsPrefs::Save() {
  std::string text;
  for (const auto& entry : Levels.Entries()) text += std::to_string(entry.second) + ";";
  record::Guarded([&] {
    Store().SetString(Key, text);
    Store().Flush();
  });
}

void LevelsPrefs::SaveLastHappend(const std::string& levelName) {
  // Arcade play leaves the campaign's last level as it was, and an empty name cannot erase it.
  if (GameSettings::IsArcade || levelName.empty()) return;
  record::Guarded([&] {
    Store().SetString(LastHappendKey, levelName);
    Store().Flush();
  });
}

std::string LevelsPrefs::LoadLastHappend() const {
  if (GameSettings::IsArcade) return {};
  return Store().GetString(LastHappendKey);
}

int GoldPrefs::Load() const { return Store().GetInt(Key, 0); }

void GoldPrefs::AddGold(int gold) {
  if (gold <= 0) return;
  // Added in a wider type, since the sum of two ints may not fit before it is capped.
  const long long sum = static_cast<long long>(Load()) + gold;
  const int balance = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
  record::Guarded([&] { Store().SetInt(Key, balance); });
}

void GoldPrefs::RemoveGold(int gold) {
  const int balance = Load();
  // An amount above the balance takes nothing at all, and a negative one cannot add money.
  if (gold <= 0 || balance < gold) return;
  record::Guarded([&] { Store().SetInt(Key, balance - gold); });
}

bool GoldDevicePrefs::Load(const std::string& name) const {
  const std::string key = Prefix + name;
  // Exactly 1 means owned; any other stored number counts as not owned.
  return Store().HasKey(key) && Store().GetInt(key, 0) == 1;
}

void GoldDevicePrefs::Set(const std::string& name) {
  record::Guarded([&] { Store().SetInt(Prefix + name, 1); });
}

bool GoldDevicePrefs::Buy(const std::string& name, int price) {
  const int balance = GoldPrefs().Load();
  // A price of 0 passes, so an item can be free.
  if (price < 0 || Load(name) || balance < price) return false;
  try {
    Store().SetInt(GoldPrefs::Key, balance - price);
    try {
      Store().SetInt(Prefix + name, 1);
    } catch (...) {
      Store().SetInt(GoldPrefs::Key, balance);  // the money back: no payment without the item
      // Rethrown to reach the outer handler, which turns the failure into false.
      throw;
    }
    Store().Flush();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace talvorek
