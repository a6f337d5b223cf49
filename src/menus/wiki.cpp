#include "menus/wiki.h"

#include "core/localization/localization.h"
#include "engine/ui/graphics.h"

namespace talvorek {

void Wiki::Start() {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  if (auto* header = TextHeader.Get()) header->SetText(texts.String178());
  // The guide is written in Russian only.
  if (dynamic_cast<const RuLocalization*>(&texts) == nullptr)
    if (auto* info = TextInfo.Get()) info->SetText("Not available for this region");
}

OSTOV_DESCRIBE(Wiki) { type.Field("TextHeader", &Wiki::TextHeader).Field("TextInfo", &Wiki::TextInfo); }

}  // namespace talvorek
