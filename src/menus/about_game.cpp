#include "menus/about_game.h"

#include "core/localization/localization.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {
void Fill(const ostov::Handle<ostov::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}
}  // namespace

void AboutGame::Start() {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  Fill(TextHeader, texts.String172());
  Fill(Text1, texts.String173());
  Fill(Text2, texts.String174());
  Fill(Text3, texts.String175());
  Fill(Text4, texts.String176());
}

OSTOV_DESCRIBE(AboutGame) {
  type.Field("TextHeader", &AboutGame::TextHeader)
      .Field("Text1", &AboutGame::Text1)
      .Field("Text2", &AboutGame::Text2)
      .Field("Text3", &AboutGame::Text3)
      .Field("Text4", &AboutGame::Text4);
}

}  // namespace talvorek
