/*
 * Fills a header and four text labels from five consecutive entries of the localized text
 * collection, String172 to String176, when Start runs; the description at the end registers the
 * label handles by name.
 */
#include "menus/about_game.h"

#include "core/localization/localization.h"
#include "menus/label_text.h"

namespace talvorek {

void AboutGame::Start() {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  SetLabel(TextHeader, texts.String172());
  SetLabel(Text1, texts.String173());
  SetLabel(Text2, texts.String174());
  SetLabel(Text3, texts.String175());
  SetLabel(Text4, texts.String176());
}

OSTOV_DESCRIBE(AboutGame) {
  type.Field("TextHeader", &AboutGame::TextHeader)
      .Field("Text1", &AboutGame::Text1)
      .Field("Text2", &AboutGame::Text2)
      .Field("Text3", &AboutGame::Text3)
      .Field("Text4", &AboutGame::Text4);
}

}  // namespace talvorek
