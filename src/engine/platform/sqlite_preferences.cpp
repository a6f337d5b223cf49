/*
 * Mirrors an SQLite table in the inherited map: Load() fills the map once, reads are answered from
 * it, and writes change it and note their keys in _dirty. Flush() then carries just those keys to
 * the table, and what the map holds at that moment decides between an upsert and an erase.
 */
#include "engine/platform/sqlite_preferences.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/platform/database.h"

namespace ostov {

namespace {
// The value column has no declared type, so an integer and a text each keep their kind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* kSelect = "SELECT key, value FROM preferences";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)";
constexpr const char* kErase = "DELETE FROM preferences WHERE key = ?1";
}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file)
    : _db(Database::Open(file, kSchema, {kSelect, kUpsert, kErase})) {
  Load();
}

SqlitePreferences::~SqlitePreferences() {
  // Runs while the map and the database are still alive, as members are destroyed after this body.
  if (HasPendingWrites()) Flush();
}

void SqlitePreferences::Load() {
  Statement select(_db->Handle(), kSelect);
  while (select.Step() == SQLITE_ROW) {
    std::string key = select.Text(0);
    if (select.ColumnType(1) == SQLITE_INTEGER) {
      int64_t value = select.Int(1);
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        _values[key] = static_cast<int>(value);
        continue;
      }
    }
    // Also takes integers that don't fit an int: 3000000000 is kept as a text, so GetInt() gives
    // its fallback for it.
    _values[key] = select.Text(1);
  }
}

void SqlitePreferences::SetInt(const std::string& key, int value) {
  MemoryPreferences::SetInt(key, value);
  _dirty.insert(key);
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
  MemoryPreferences::SetString(key, value);
  _dirty.insert(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
  MemoryPreferences::DeleteKey(key);
  _dirty.insert(key);
}

void SqlitePreferences::DeleteAll() {
  MemoryPreferences::DeleteAll();
  // Emptying the table covers the keys noted so far. Keys written after this are noted afresh, and
  // Flush() writes them after the table is emptied.
  _dirty.clear();
  _clearAll = true;
}

void SqlitePreferences::Flush() {
  if (!_pending) return;
  sqlite3* db = _db->Handle();
  bool ok = _db->Exec("BEGIN IMMEDIATE");
  if (ok && _clearAll) ok = _db->Exec("DELETE FROM preferences");
  Statement upsert(db, kUpsert);
  Statement erase(db, kErase);
  for (auto it = _dirty.begin(); ok && it != _dirty.end(); ++it) {
    auto found = _values.find(*it);
    // A key set and then deleted before the flush ends up here, and erasing a row that was never
    // stored does no harm.
    if (found == _values.end()) {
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
    // A statement must be reset before it can be bound for the next key.
    upsert.Reset();
  }
  if (ok) ok = _db->Exec("COMMIT");
  if (!ok) {
    // Everything stays pending, so the next frame tries the whole set again.
    if (!_failing) Log::Warning("The settings could not be saved: {}", _db->LastError());
    _db->Exec("ROLLBACK");
    _failing = true;
    return;
  }
  _failing = false;
  _dirty.clear();
  _clearAll = false;
  _pending = false;
}

bool SqlitePreferences::IsPersistent() const { return _db->Persistent; }

std::filesystem::path SqlitePreferences::SetAsidePath() const { return _db->SetAsidePath; }

}  // namespace ostov
