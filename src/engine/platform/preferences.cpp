#include "engine/platform/preferences.h"

#include "engine/platform/shared_service.h"

namespace ostov {

Preferences& Preferences::Shared() { return *SharedService<Preferences, MemoryPreferences>(); }

void Preferences::Install(std::unique_ptr<Preferences> store) {
  InstallService<Preferences, MemoryPreferences>(std::move(store));
}

bool MemoryPreferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int MemoryPreferences::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

void MemoryPreferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  pending_ = true;
}

std::string MemoryPreferences::GetString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return {};
  return std::get<std::string>(it->second);
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  pending_ = true;
}

void MemoryPreferences::DeleteKey(const std::string& key) {
  values_.erase(key);
  pending_ = true;
}

void MemoryPreferences::DeleteAll() {
  values_.clear();
  pending_ = true;
}

}  // namespace ostov
