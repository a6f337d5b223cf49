#pragma once
// The key-value store: integers and texts under text keys, the game's only persistence.
// Writes go to memory at once; Flush() commits them to the device. The frame loop flushes
// whatever is pending at the end of every frame, so a write is never lost for long.

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace ostov {

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  // The stored integer, or `fallback` when the key is missing or holds a text.
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  // The stored text, or "" when the key is missing or holds an integer.
  virtual std::string GetString(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Commits the pending writes, in one transaction where the store has them.
  virtual void Flush() = 0;
  virtual bool HasPendingWrites() const = 0;

  // The store the game uses; an in-memory one until the application installs another.
  static Preferences& Shared();
  static void Install(std::unique_ptr<Preferences> store);
};

// A store that lives only in memory: the default, and the one tests use.
class MemoryPreferences : public Preferences {
 public:
  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  void SetInt(const std::string& key, int value) override;
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Flush() override { _pending = false; }
  bool HasPendingWrites() const override { return _pending; }

 protected:
  using Value = std::variant<int, std::string>;
  std::map<std::string, Value> _values;
  bool _pending = false;
};

}  // namespace ostov
