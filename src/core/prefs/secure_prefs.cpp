/*
 * Passes each call on to the shared preferences store; nothing is wrapped in record::Guarded, so
 * an exception from the store reaches the caller.
 */
#include "core/prefs/secure_prefs.h"

#include "engine/platform/preferences.h"

namespace talvorek {

namespace {
ostov::Preferences& Store() { return ostov::Preferences::Shared(); }
}  // namespace

std::string SecurePrefs::GetString(const std::string& key, const std::string& /*password*/) {
  return Store().GetString(key);
}

// The default answers for a missing key only: an empty text that was stored comes back empty. The
// default is the second argument here, where the shorter overload takes the password.
std::string SecurePrefs::GetString(const std::string& key, const std::string& defaultValue,
                                   const std::string& /*password*/) {
  return Store().HasKey(key) ? Store().GetString(key) : defaultValue;
}

int SecurePrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }

void SecurePrefs::SetString(const std::string& key, const std::string& value, const std::string& /*password*/) {
  Store().SetString(key, value);
}

void SecurePrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

bool SecurePrefs::HasKey(const std::string& key) { return Store().HasKey(key); }

}  // namespace talvorek
