#pragma once
// A thin owner of one SQLite connection, shared by the stores of this folder. It opens a
// store file the way every store here wants it: write-ahead journal, full sync, a damaged
// file set aside, and a connection in memory when the file cannot be used.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ostov {

class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Valid() const { return _stmt != nullptr; }
  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, const std::string& value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Steps to the end; true when every step succeeded.
  bool Run();
  void Reset();

  int ColumnType(int column) const;
  int64_t Int(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3_stmt* _stmt = nullptr;
};

class Database {
 public:
  // Opens `path` with `schema` (statements run at every open, so they use IF NOT EXISTS);
  // an empty path opens a connection in memory. A damaged file is renamed beside itself
  // and a fresh one is made; so is one whose tables are of another shape than the store's,
  // where one of the store's `statements` cannot be prepared. A file that cannot be opened
  // for writing gives a connection in memory. Never fails.
  static std::unique_ptr<Database> Open(const std::filesystem::path& path, const std::string& schema,
                                        const std::vector<const char*>& statements = {});
  explicit Database(sqlite3* db) : _db(db) {}
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* Handle() const { return _db; }
  // True when the data goes to a file, false when it lives in memory.
  bool Persistent = false;
  // Where a damaged file was set aside this run; empty when none was.
  std::filesystem::path SetAsidePath;

  bool Exec(const char* sql);
  std::string LastError() const;

 private:
  sqlite3* _db = nullptr;
};

}  // namespace ostov
