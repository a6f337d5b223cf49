/*
 * Reads and writes named values in the shared preferences store, and routes experience points
 * either to the general pool or to the counter of the rifle under research. Writes run inside
 * record::Guarded and end with a flush, so a store exception is swallowed there. Nothing is cached
 * here: each read asks the store again.
 */
#include "core/prefs/global_variables.h"

#include <algorithm>
#include <climits>

#include "ballistics/rifles/rifle_kinds.h"
#include "core/game_settings.h"
#include "core/prefs/record_fields.h"
#include "engine/platform/preferences.h"

namespace talvorek {

namespace {
ostov::Preferences& Store() { return ostov::Preferences::Shared(); }

void StoreAndFlush(const std::string& key, int value) {
  record::Guarded([&] {
    Store().SetInt(key, value);
    Store().Flush();
  });
}

// The stored name of a rifle kind, which is also the key of its research flag.
std::string RifleKey(int rifle) {
  // A number without an enum name serves as its own text, so the research key is still distinct
  // for that number.
  const auto name = RiflesEnumName(static_cast<RiflesEnum>(rifle));
  return name.empty() ? std::to_string(rifle) : std::string(name);
}

}  // namespace

std::string GlobalVariables::GetGlobalVariable(const std::string& name) { return Store().GetString(name); }

void GlobalVariables::SaveGlobalVariable(const std::string& name, const std::string& value) {
  record::Guarded([&] {
    Store().SetString(name, value);
    Store().Flush();
  });
}

int GlobalVariables::GetGlobalVariableAsInt(const std::string& name) { return Store().GetInt(name, 0); }

void GlobalVariables::SaveGlobalVariableInt(const std::string& name, int value) { StoreAndFlush(name, value); }

std::string GlobalVariables::ResearchKey(int rifle) { return RifleKey(rifle) + ResearchSuffix; }

void GlobalVariables::UpdateExperience(int points) {
  // Zero stands for no research, whether the key is missing or GatherResearch has reset it.
  const int researched = Store().HasKey(CurrentResearchWeapon) ? Store().GetInt(CurrentResearchWeapon, 0) : 0;
  const std::string key = researched != 0 ? ResearchKey(researched) : Experience;
  // Saturates, so that no counter, however it was stored, wraps around.
  const long long sum = static_cast<long long>(Store().GetInt(key, 0)) + points;
  StoreAndFlush(key, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

bool GlobalVariables::GatherResearch(int rifle, int cost) {
  // A negative cost counts as free.
  cost = std::max(cost, 0);
  const std::string key = ResearchKey(rifle);
  const int pool = Store().GetInt(Experience, 0);
  // Wide enough that adding the pool cannot overflow an int.
  long long gathered = Store().GetInt(key, 0);
  if (pool > 0) gathered += pool;
  const bool done = gathered >= cost;
  // An empty pool can still complete the research, because UpdateExperience credits the rifle's
  // counter directly without checking the cost.
  if (pool <= 0 && !done) return false;
  // With cost 1000, 900 gathered and a pool of 300, the sum is 1200: the counter ends at 1000 and
  // the pool at 200. With cost 2000 the counter ends at 1200 and the pool at 0.
  const long long beyond = done ? gathered - cost : 0;
  record::Guarded([&] {
    Store().SetInt(key, static_cast<int>(std::min<long long>(gathered - beyond, INT_MAX)));
    Store().SetInt(Experience, static_cast<int>(std::min<long long>(beyond, INT_MAX)));
    if (done) {
      Store().SetInt(RifleKey(rifle), 1);
      // From here on UpdateExperience credits the general pool again.
      Store().SetInt(CurrentResearchWeapon, 0);
    }
    Store().Flush();
  });
  return done;
}

void GlobalVariables::EarnExperience(int points) {
  if (!GameSettings::IsArcade) UpdateExperience(points);
}

int GlobalVariables::GetClobalExperience() { return Store().GetInt(Experience, 0); }

}  // namespace talvorek
