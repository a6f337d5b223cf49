#pragma once
// A small tree of data read from a YAML file: scalars, lists and maps, each node knowing the
// file and line it came from. Other engine folders read their files (the interface theme, the
// configuration) through it without seeing the YAML library.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostov {

class DataNode {
 public:
  enum class Kind { Null, Scalar, List, Map };

  Kind Type = Kind::Null;
  std::string Text;                                       // a scalar's text, as written
  bool Quoted = false;                                    // the scalar was written in quotes: a text, never a number
  std::vector<DataNode> Items;                            // a list's elements
  std::vector<std::pair<std::string, DataNode>> Entries;  // a map's entries in file order
  std::string File;
  int Line = 0;  // 1-based; 0 when the node was made in code

  bool IsNull() const { return Type == Kind::Null; }
  bool IsScalar() const { return Type == Kind::Scalar; }
  bool IsList() const { return Type == Kind::List; }
  bool IsMap() const { return Type == Kind::Map; }

  // A map's entry, or null when it has none (or is no map).
  const DataNode* Find(std::string_view key) const;
  // A map's entry, or a null node.
  const DataNode& operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Sets a map's entry (replacing one of the same key); turns a null node into a map.
  void Set(std::string key, DataNode value);

  // Typed reads that throw ContentError naming file and line.
  const std::string& String() const;
  double Double() const;
  float Float() const { return static_cast<float>(Double()); }
  int Int() const;
  bool Bool() const;
  // The value, or `fallback` for a null node.
  std::string String(const std::string& fallback) const;
  double Double(double fallback) const;
  int Int(int fallback) const;
  bool Bool(bool fallback) const;

  // "file:line".
  std::string Where() const;
};

// An error in a content file, its text starting with the file and line.
class ContentError : public std::runtime_error {
 public:
  ContentError(const DataNode& at, const std::string& message);
  ContentError(const std::string& file, int line, const std::string& message);
};

DataNode ParseData(std::string_view text, const std::string& file);
// Reads a YAML file; throws ContentError when it is missing or malformed.
DataNode LoadData(const std::filesystem::path& path, const std::string& shownName = "");

}  // namespace ostov
