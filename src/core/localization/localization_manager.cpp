/*
 * Turns the device's system language into the resource suffix and reads localized text files
 * whole. The language is examined once, when the manager is constructed; each later LoadResource
 * call builds its file name from the stored suffix and goes to the disk again, as nothing is
 * cached.
 */
#include "core/localization/localization.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/content/resources.h"
#include "engine/platform/device.h"

namespace talvorek {

namespace {
// Compares only the part before the first '_', '-' or '.', in lower case: "ru_RU.UTF-8" and
// "RU-ru" both reduce to "ru" and match. The whole part must be equal, so "run" does not match,
// and neither does an empty string.
bool IsRussian(const std::string& language) {
  std::string code;
  for (char c : language) {
    if (c == '_' || c == '-' || c == '.') break;
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative for non-ASCII bytes, hence the cast to unsigned char first.
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code == "ru" || code == "russian";
}
}  // namespace

LocalizationManager::LocalizationManager(const std::string& systemLanguage)
    : _collection(std::make_unique<RuLocalization>()), _languageCode(IsRussian(systemLanguage) ? "Ru" : "En") {}

LocalizationManager& LocalizationManager::Instance() {
  // A function-local static is initialized once, even when several threads make the first call
  // together, so the system language is read a single time.
  static LocalizationManager holder(ostov::DeviceInfo::Shared().SystemLanguage());
  return holder;
}

std::optional<std::string> LocalizationManager::LoadResource(const std::string& resourceName) const {
  // The suffix goes before the extension: "Rules" on a Russian device asks for "RulesRu.txt".
  // There is no fallback to the other language when that file is absent.
  const auto file = ostov::Resources::Shared().ResolveFile(LocalizeResourceName(resourceName) + ".txt");
  if (!file) return std::nullopt;
  // Binary mode hands over the bytes as stored; on Windows, text mode would turn "\r\n" into "\n".
  std::ifstream in(*file, std::ios::binary);
  // A file that is found but cannot be opened gives the same result as a missing one. An empty
  // file differs: it yields an empty string, not nullopt.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace talvorek
