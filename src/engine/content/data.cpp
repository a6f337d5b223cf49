#include "engine/content/data.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/format.h"

namespace ostov {

const DataNode* DataNode::Find(std::string_view key) const {
  for (const auto& [k, v] : Entries)
    if (k == key) return &v;
  return nullptr;
}

const DataNode& DataNode::operator[](std::string_view key) const {
  if (const DataNode* found = Find(key)) return *found;
  // A missing entry reads as a null node placed where this node is, so that an error about it
  // names a file and line. The nodes are reused in turn: one kept past many lookups may come to
  // name another place, but it stays null.
  thread_local std::array<DataNode, 32> missing;
  thread_local size_t next = 0;
  DataNode& out = missing[next++ % missing.size()];
  out.File = File;
  out.Line = Line;
  return out;
}

void DataNode::Set(std::string key, DataNode value) {
  if (Type == Kind::Null) Type = Kind::Map;
  for (auto& [k, v] : Entries)
    if (k == key) {
      v = std::move(value);
      return;
    }
  Entries.emplace_back(std::move(key), std::move(value));
}

const std::string& DataNode::String() const {
  if (!IsScalar()) throw ContentError(*this, "expected a text");
  return Text;
}

double DataNode::Double() const {
  double out = 0;
  if (!IsScalar() || Quoted || !ParseDouble(Text, out)) throw ContentError(*this, "expected a number, got " + Text);
  return out;
}

int DataNode::Int() const {
  int out = 0;
  if (!IsScalar() || Quoted || !ParseInt(Text, out)) throw ContentError(*this, "expected a whole number, got " + Text);
  return out;
}

bool DataNode::Bool() const {
  bool out = false;
  if (!IsScalar() || !ParseBool(Text, out)) throw ContentError(*this, "expected true or false, got " + Text);
  return out;
}

std::string DataNode::String(const std::string& fallback) const { return IsNull() ? fallback : String(); }
double DataNode::Double(double fallback) const { return IsNull() ? fallback : Double(); }
int DataNode::Int(int fallback) const { return IsNull() ? fallback : Int(); }
bool DataNode::Bool(bool fallback) const { return IsNull() ? fallback : Bool(); }

std::string DataNode::Where() const { return fmt::format("{}:{}", File.empty() ? "(content)" : File, Line); }

ContentError::ContentError(const DataNode& at, const std::string& message)
    : std::runtime_error(at.Where() + ": " + message) {}

ContentError::ContentError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

}  // namespace ostov
