/*
 * Keeps the values in a map and raises _pending on each write or delete, so a subclass can tell
 * when its Flush() has work. Shared() and Install() reach one slot, which holds a
 * MemoryPreferences until another store replaces it.
 */
#include "engine/platform/preferences.h"

#include "engine/platform/shared_service.h"

namespace ostov {

// Install() destroys the previous store, so don't keep this reference across it.
Preferences& Preferences::Shared() { return *SharedService<Preferences, MemoryPreferences>(); }

void Preferences::Install(std::unique_ptr<Preferences> store) {
  InstallService<Preferences, MemoryPreferences>(std::move(store));
}

bool MemoryPreferences::HasKey(const std::string& key) const { return _values.count(key) != 0; }

int MemoryPreferences::GetInt(const std::string& key, int fallback) const {
  auto it = _values.find(key);
  if (it == _values.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

void MemoryPreferences::SetInt(const std::string& key, int value) {
  _values[key] = value;
  _pending = true;
}

std::string MemoryPreferences::GetString(const std::string& key) const {
  auto it = _values.find(key);
  if (it == _values.end() || !std::holds_alternative<std::string>(it->second)) return {};
  return std::get<std::string>(it->second);
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
  _pending = true;
}

void MemoryPreferences::DeleteKey(const std::string& key) {
  // Erasing a missing key changes nothing here, yet still counts as a pending write.
  _values.erase(key);
  _pending = true;
}

void MemoryPreferences::DeleteAll() {
  _values.clear();
  _pending = true;
}

}  // namespace ostov
