#include "core/prefs/global_variables.h"

#include <algorithm>
#include <climits>

#include "ballistics/rifles/rifle_kinds.h"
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

std::string GlobalVariables::ResearchKey(int rifle) {
  const auto name = RiflesEnumName(static_cast<RiflesEnum>(rifle));
  return (name.empty() ? std::to_string(rifle) : std::string(name)) + ResearchSuffix;
}

void GlobalVariables::UpdateExperience(int points) {
  const int researched = Store().HasKey(CurrentResearchWeapon) ? Store().GetInt(CurrentResearchWeapon, 0) : 0;
  const std::string key = researched != 0 ? ResearchKey(researched) : Experience;
  // Saturates, so that no counter, however it was stored, wraps around.
  const long long sum = static_cast<long long>(Store().GetInt(key, 0)) + points;
  StoreAndFlush(key, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

int GlobalVariables::GetClobalExperience() { return Store().GetInt(Experience, 0); }

}  // namespace talvorek
