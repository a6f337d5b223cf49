#include "core/localization/localization.h"

#include <cctype>

#include "engine/platform/device.h"

namespace talvorek {

namespace {
std::optional<std::string> (*textResources)(const std::string&) = nullptr;

bool IsRussian(const std::string& language) {
  std::string code;
  for (char c : language) {
    if (c == '_' || c == '-' || c == '.') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code == "ru" || code == "russian";
}
}  // namespace

LocalizationManager::LocalizationManager(const std::string& systemLanguage)
    : collection_(std::make_unique<RuLocalization>()), languageCode_(IsRussian(systemLanguage) ? "Ru" : "En") {}

LocalizationManager& LocalizationManager::Instance() {
  static LocalizationManager holder(ostov::DeviceInfo::Shared().SystemLanguage());
  return holder;
}

std::optional<std::string> LocalizationManager::LoadResource(const std::string& resourceName) const {
  if (!textResources) return std::nullopt;
  return textResources(LocalizeResourceName(resourceName));
}

void LocalizationManager::SetTextResourceSource(std::optional<std::string> (*source)(const std::string&)) {
  textResources = source;
}

}  // namespace talvorek
