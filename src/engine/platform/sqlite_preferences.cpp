#include "engine/platform/sqlite_preferences.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/platform/database.h"

namespace ostov {

namespace {
// The value column has no declared type, so an integer and a text each keep their kind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file) : db_(Database::Open(file, kSchema)) { Load(); }

SqlitePreferences::~SqlitePreferences() {
  if (HasPendingWrites()) Flush();
}

void SqlitePreferences::Load() {
  Statement select(db_->Handle(), "SELECT key, value FROM preferences");
  while (select.Step() == SQLITE_ROW) {
    std::string key = select.Text(0);
    if (select.ColumnType(1) == SQLITE_INTEGER) {
      int64_t value = select.Int(1);
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        values_[key] = static_cast<int>(value);
        continue;
      }
    }
    values_[key] = select.Text(1);
  }
}

void SqlitePreferences::SetInt(const std::string& key, int value) {
  MemoryPreferences::SetInt(key, value);
  dirty_.insert(key);
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
  MemoryPreferences::SetString(key, value);
  dirty_.insert(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
  MemoryPreferences::DeleteKey(key);
  dirty_.insert(key);
}

void SqlitePreferences::DeleteAll() {
  MemoryPreferences::DeleteAll();
  dirty_.clear();
  clearAll_ = true;
}

void SqlitePreferences::Flush() {
  if (!pending_) return;
  sqlite3* db = db_->Handle();
  bool ok = db_->Exec("BEGIN IMMEDIATE");
  if (ok && clearAll_) ok = db_->Exec("DELETE FROM preferences");
  Statement upsert(db, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
  Statement erase(db, "DELETE FROM preferences WHERE key = ?1");
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    auto found = values_.find(*it);
    if (found == values_.end()) {
      ok = erase.Bind(1, *it).Run();
      erase.Reset();
      continue;
    }
    upsert.Bind(1, *it);
    if (const int* number = std::get_if<int>(&found->second)) {
      upsert.Bind(2, static_cast<int64_t>(*number));
    } else {
      upsert.Bind(2, std::get<std::string>(found->second));
    }
    ok = upsert.Run();
    upsert.Reset();
  }
  if (ok) ok = db_->Exec("COMMIT");
  if (!ok) {
    // Everything stays pending, so the next frame tries the whole set again.
    if (!failing_) Log::Warning("The settings could not be saved: {}", db_->LastError());
    db_->Exec("ROLLBACK");
    failing_ = true;
    return;
  }
  failing_ = false;
  dirty_.clear();
  clearAll_ = false;
  pending_ = false;
}

bool SqlitePreferences::IsPersistent() const { return db_->Persistent; }

std::filesystem::path SqlitePreferences::SetAsidePath() const { return db_->SetAsidePath; }

}  // namespace ostov
