/*
 * Sets the guide's header from the current text table; under Russian the body is left as it
 * stands, and otherwise a fixed English notice replaces it.
 */
#include "menus/wiki.h"

#include "core/localization/localization.h"
#include "menus/label_text.h"

namespace talvorek {

void Wiki::Start() {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  SetLabel(TextHeader, texts.String178());
  // The guide is written in Russian only.
  if (dynamic_cast<const RuLocalization*>(&texts) == nullptr) SetLabel(TextInfo, "Not available for this region");
}

OSTOV_DESCRIBE(Wiki) { type.Field("TextHeader", &Wiki::TextHeader).Field("TextInfo", &Wiki::TextInfo); }

}  // namespace talvorek
