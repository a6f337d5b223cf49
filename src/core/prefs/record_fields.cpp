/*
 * Cuts record text into fields, parses single fields and shields callers from store exceptions.
 * The parsers trim the field, hand it to the engine's parsers and report bad text by returning
 * false.
 */
#include "core/prefs/record_fields.h"

#include <cmath>
#include <exception>

#include "engine/base/format.h"

namespace talvorek::record {

namespace {
std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  // For " 12 " the first kept index is 1 and the last is 2, so two characters remain.
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}
}  // namespace

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  while (true) {
    const auto end = text.find(';', start);
    if (end == std::string::npos) {
      // Whatever follows the last separator is a field too, so even an empty text gives one field
      // and index 0 is always there.
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string Join(const std::vector<std::string>& fields) {
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ';';
    text += fields[i];
  }
  return text;
}

bool ParseBool(const std::string& field, bool& out) { return ostov::ParseBool(Trimmed(field), out); }

bool ParseInt(const std::string& field, int& out) { return ostov::ParseInt(Trimmed(field), out); }

bool ParseFloat(const std::string& field, float& out) {
  float value = 0;
  // Parsed into a local, so that a failure leaves the caller's value alone.
  if (!ostov::ParseFloat(Trimmed(field), value) || !std::isfinite(value)) return false;
  out = value;
  return true;
}

void Guarded(const std::function<void()>& operation) {
  try {
    // Steps the operation finished before the exception are not undone.
    operation();
  } catch (const std::exception&) {
    // The records never report a store failure: the game goes on with what it has in memory.
  }
}

}  // namespace talvorek::record
