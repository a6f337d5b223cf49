#include "player/rig/help_overlay.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "player/body/hud_keys.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

void HelpOverlay::Start() {
  std::string keys;
  std::string texts;
  for (const HudKeyTable::HelpRow& row : HudKeyTable::HelpRows(HudKeyTable::Shared())) {
    keys += row.Keys + "\n";
    texts += row.Text + "\n";
  }
  if (keys.empty()) {
    // Without a key table the help still says what the screen's controls do.
    keys = "Слева\nСправа\nПатрон\nПрицел\n+  −\nСтрелка\nТаблица\nЧеловек\nВыход";
    texts =
        "ведите пальцем — ходьба\nведите пальцем — взгляд\nвыстрел; пустой магазин меняется сам\n"
        "смотреть в прицел или бинокль\nкратность прицела\nснаряжение: винтовка, бинокль, "
        "метеостанция\nдержите — таблица поправок\nстойка: стоя, с колена, лёжа\nвернуться в меню";
  }
  if (Keys) Keys->SetText(keys);
  if (Texts) Texts->SetText(texts);
}

void HelpOverlay::Close() {
  if (auto* rig = GetWorld().FindFirst<FirstPersonSniper>()) {
    rig->HelpExit();
    return;
  }
  GetWorld().Destroy(GetObject());
}

OSTOV_DESCRIBE(HelpOverlay) {
  type.Field("Keys", &HelpOverlay::Keys).Field("Texts", &HelpOverlay::Texts);
  type.Method("Close", &HelpOverlay::Close);
}

}  // namespace talvorek
