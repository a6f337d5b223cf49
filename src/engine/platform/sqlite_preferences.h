#pragma once
// The preferences store of the device: an SQLite file, read whole at start. Writes stay in
// memory until Flush() commits all of them in one transaction.

#include <filesystem>
#include <memory>
#include <set>

#include "engine/platform/preferences.h"

namespace ostov {

class Database;

class SqlitePreferences : public MemoryPreferences {
 public:
  // `file` empty: nothing reaches a disk (a directory that cannot be written).
  explicit SqlitePreferences(const std::filesystem::path& file);
  // Commits what is still pending.
  ~SqlitePreferences() override;

  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Flush() override;

  // False when the store lives in memory only.
  bool IsPersistent() const;
  // Where a damaged file was set aside at opening; empty when none was.
  std::filesystem::path SetAsidePath() const;

 private:
  void Load();

  std::unique_ptr<Database> _db;
  std::set<std::string> _dirty;  // keys written or deleted since the last commit
  bool _clearAll = false;        // DeleteAll() since the last commit
  bool _failing = false;         // the last commit failed and was reported
};

}  // namespace ostov
