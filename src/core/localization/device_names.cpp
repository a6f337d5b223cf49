/*
 * Maps each station kind to a fixed number in the text table, looked up anew on every call, so no
 * name is cached here.
 */
#include "core/localization/device_names.h"

#include "core/localization/localization.h"

namespace talvorek {

std::string MeteoName(MeteoEnum kind) {
  const ILocalization& texts = LocalizationManager::Instance().LocalizationCollection();
  switch (kind) {
    case MeteoEnum::SimpleMeteo:
      return texts.Text(39);
    case MeteoEnum::MeteoWithBallisticCalc:
      return texts.Text(40);
    case MeteoEnum::ZeroMeteo:
      return texts.Text(182);
    default:
      return {};
  }
}

}  // namespace talvorek
