#include "engine/platform/database.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace ostov {

namespace fs = std::filesystem;

Statement::Statement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(_stmt);
    _stmt = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(_stmt); }

Statement& Statement::Bind(int index, int64_t value) {
  if (_stmt) sqlite3_bind_int64(_stmt, index, value);
  return *this;
}

Statement& Statement::Bind(int index, const std::string& value) {
  if (_stmt) sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  return *this;
}

int Statement::Step() { return _stmt ? sqlite3_step(_stmt) : SQLITE_MISUSE; }

bool Statement::Run() {
  int rc;
  while ((rc = Step()) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE;
}

void Statement::Reset() {
  if (!_stmt) return;
  sqlite3_reset(_stmt);
  sqlite3_clear_bindings(_stmt);
}

int Statement::ColumnType(int column) const { return sqlite3_column_type(_stmt, column); }

int64_t Statement::Int(int column) const { return sqlite3_column_int64(_stmt, column); }

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_stmt, column))) : std::string();
}

namespace {

enum class Outcome { Ready, Damaged, Unusable };

bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Configures a fresh connection and proves that the file reads back whole and that the store
// can run its statements on it.
Outcome Prepare(sqlite3* db, const std::string& schema, const std::vector<const char*>& statements, bool file) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  auto exec = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
  auto classify = [](int rc) { return IsDamage(rc) ? Outcome::Damaged : Outcome::Unusable; };
  if (file) {
    // A write-ahead journal with a full sync keeps every committed transaction through a
    // killed process or a lost power, and a half-written one is rolled back on the next open.
    Statement mode(db, "PRAGMA journal_mode=WAL");
    int rc = mode.Step();
    if (rc != SQLITE_ROW) return classify(sqlite3_errcode(db));
    if (mode.Text(0) != "wal") return Outcome::Unusable;
    if (int sync = exec("PRAGMA synchronous=FULL"); sync != SQLITE_OK) return classify(sync);
    Statement check(db, "PRAGMA quick_check");
    rc = check.Step();
    if (rc != SQLITE_ROW) return classify(sqlite3_errcode(db));
    if (check.Text(0) != "ok") return Outcome::Damaged;
  }
  // A table of the store's name left by something else: IF NOT EXISTS kept it, and its
  // columns are not the store's, so that an index on them or one of the store's statements
  // fails.
  if (int rc = exec(schema.c_str()); rc != SQLITE_OK)
    return file && (rc & 0xff) == SQLITE_ERROR ? Outcome::Damaged : classify(rc);
  for (const char* sql : statements)
    if (!Statement(db, sql).Valid()) return file ? Outcome::Damaged : Outcome::Unusable;
  return Outcome::Ready;
}

fs::path SetAsideName(const fs::path& path) {
  Date now = Calendar::Shared().Now();
  std::string stem = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", path.filename().string(), now.Year,
                                 now.Month, now.Day, now.Hour, now.Minute, now.Second);
  fs::path candidate = path.parent_path() / stem;
  for (int n = 2; fs::exists(candidate) || fs::exists(candidate.string() + "-wal"); ++n) {
    candidate = path.parent_path() / fmt::format("{}-{}", stem, n);
  }
  return candidate;
}

// Moves a damaged file and its journal out of the way; nothing is deleted but the
// shared-memory index, which SQLite rebuilds from the other two.
bool SetAside(const fs::path& path, fs::path& target) {
  target = SetAsideName(path);
  std::error_code error;
  fs::rename(path, target, error);
  if (error) return false;
  fs::path wal = path.string() + "-wal";
  if (fs::exists(wal)) fs::rename(wal, target.string() + "-wal", error);
  fs::remove(path.string() + "-shm", error);
  return true;
}

sqlite3* OpenFile(const fs::path& path) {
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

}  // namespace

std::unique_ptr<Database> Database::Open(const fs::path& path, const std::string& schema,
                                         const std::vector<const char*>& statements) {
  fs::path setAside;
  if (!path.empty()) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      sqlite3* db = OpenFile(path);
      Outcome outcome = db ? Prepare(db, schema, statements, true) : Outcome::Unusable;
      if (outcome == Outcome::Ready) {
        auto result = std::make_unique<Database>(db);
        result->Persistent = true;
        result->SetAsidePath = setAside;
        return result;
      }
      std::string reason = db ? sqlite3_errmsg(db) : "cannot open";
      sqlite3_close(db);
      if (outcome == Outcome::Damaged && attempt == 0 && SetAside(path, setAside)) {
        Log::Warning("{} was damaged; it is kept as {} and a fresh one is used", path.string(), setAside.string());
        continue;
      }
      Log::Warning("{} cannot be used ({}); this run keeps its data in memory", path.string(), reason);
      break;
    }
  }
  sqlite3* db = nullptr;
  sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Prepare(db, schema, statements, false);
  auto result = std::make_unique<Database>(db);
  result->SetAsidePath = setAside;
  return result;
}

Database::~Database() { sqlite3_close(_db); }

bool Database::Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string Database::LastError() const { return sqlite3_errmsg(_db); }

}  // namespace ostov
