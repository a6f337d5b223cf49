#pragma once
// Straight reads and writes of the preferences store, none of them flushing. The password
// arguments exist for callers that pass one; values are stored as they are given.

#include <string>

namespace talvorek {

class SecurePrefs {
 public:
  static std::string GetString(const std::string& key, const std::string& password);
  static std::string GetString(const std::string& key, const std::string& defaultValue, const std::string& password);
  static int GetInt(const std::string& key, int defaultValue);
  static void SetString(const std::string& key, const std::string& value, const std::string& password);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
};

}  // namespace talvorek
