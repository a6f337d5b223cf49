#pragma once
// How stored records are written and read: fields joined by ";", booleans as "True"/"False",
// integers in decimal. Reading forgives case and surrounding white space, nothing else.

#include <functional>
#include <string>
#include <vector>

namespace talvorek::record {

// Every ";" splits, so "a;b;" gives three fields, the last one empty.
std::vector<std::string> Split(const std::string& text);
std::string Join(const std::vector<std::string>& fields);

bool ParseBool(const std::string& field, bool& out);
bool ParseInt(const std::string& field, int& out);
// A point or a comma as the decimal mark; only finite numbers.
bool ParseFloat(const std::string& field, float& out);

// Runs a store operation; an exception from the store is dropped, as the records promise.
void Guarded(const std::function<void()>& operation);

}  // namespace talvorek::record
